/*
 * Turns one `score` or `sample` layer into an ABC tune and has abc2midi and FluidSynth play it
 * into a WAV file. The constructor builds the whole text, so a caller can read the tune without
 * running a program, and Record then writes it out and runs the two tools. Each line passes
 * through Write, which keeps the source statement beside it; CheckComplaints uses that pairing to
 * trace a line number from abc2midi back to the .sound file. The score holds references into its
 * layer, so the layer must outlive it.
 */
#include "baker/score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <set>

#include "baker/files.h"
#include "baker/waveform.h"

namespace nocturo {

namespace {

struct SoundFont {
  const char* file;
  const char* package;
};

// FluidSynth searches the font loaded last before the others, so this order decides which font
// plays a preset that both contain.
constexpr SoundFont kSoundFonts[] = {
    {"/usr/share/sounds/sf3/MuseScore_General_Lite.sf3", "musescore-general-soundfont-small"},
    {"/usr/share/sounds/sf2/FluidR3_GS.sf2", "fluid-soundfont-gs"},
};

// General MIDI keeps channel 10 for percussion, counting from 1 as abc2midi does.
constexpr int kDrumChannel = 10;
constexpr int kLastChannel = 16;

// The closing 0 keeps FluidSynth from giving every channel the grand piano, which takes over a second to unpack.
std::string LoadCommands(const SoundLine& user) {
  std::string commands;
  for (const auto& [file, package] : kSoundFonts) {
    if (!std::filesystem::exists(file)) user.Fail(fmt::format("{} is missing; install {}", file, package));
    commands += fmt::format("load {} 0\n", file);
  }
  return commands;
}

}  // namespace

Score::Score(const SoundLayer& layer, const SoundLibrary& library) : head(layer.head) {
  WriteHeader(library);
  if (head.Keyword() == "sample") {
    StartVoice(head, library.FindInstrument(head.Word(1), head));
    // The default C8 is eight units of 1/8, a whole note, which lasts 2 seconds at the default
    // tempo of 120 quarter notes a minute.
    Write(head, head.Option("note", "C8"));
  } else {
    WriteVoices(layer.voices, library);
  }
}

void Score::WriteHeader(const SoundLibrary& library) {
  Write(head, "X:1");
  Write(head, "M:" + head.Option("meter", "none"));
  Write(head, "L:1/8");
  Write(head, "Q:1/4=" + head.Option("tempo", "120"));
  // An accidental holds for its own note only, not for the rest of the bar.
  Write(head, "%%propagate-accidentals not");
  Write(head, "%%MIDI ratio 2 1");
  // K: closes an ABC header, so it follows the other fields. The `key` option comes in later,
  // voice by voice, because a drum kit must stay in C.
  Write(head, "K:C");
  for (const auto& [note, key] : library.DrumKeys()) Write(head, fmt::format("%%MIDI drummap {} {}", note, key));
}

// Gathers the lines of each instrument under one voice, in written order: piano, bass, piano gives
// one voice with both piano lines and a second with the bass. Volume and pan are taken from the
// instrument's first line. Expect stands before the skip so that the options of repeated lines are
// checked as well.
void Score::WriteVoices(const std::vector<SoundLine>& voices, const SoundLibrary& library) {
  std::set<std::string> written;
  for (const SoundLine& first : voices) {
    first.Expect(0, {"volume", "pan"});
    if (!written.insert(first.Keyword()).second) continue;
    StartVoice(first, library.FindInstrument(first.Keyword(), first));
    for (const SoundLine& line : voices) {
      if (line.Keyword() == first.Keyword()) Write(line, line.Body());
    }
  }
}

void Score::StartVoice(const SoundLine& line, const Instrument& instrument) {
  const int voice = ++voiceCount;
  // Melodic voices step over the drum channel: voice 9 gets channel 9, voice 10 gets 11 and voice
  // 15 gets 16. A sixteenth melodic voice would need channel 17 and fails.
  const int channel = instrument.IsDrumKit() ? kDrumChannel : voice + (voice >= kDrumChannel);
  if (channel > kLastChannel) line.Fail("too many instruments for one score");
  Write(line, fmt::format("V:{}", voice));
  Write(line, "K:" + (instrument.IsDrumKit() ? "C" : head.Option("key", "C")));
  Write(line, fmt::format("%%MIDI channel {}", channel));
  // A bank select takes effect at the next program change, so it must come before the program. The
  // drum bank, 128, is past the 127 that a MIDI controller can hold.
  if (!instrument.IsDrumKit()) Write(line, fmt::format("%%MIDI control 0 {}", instrument.bank));
  Write(line, fmt::format("%%MIDI program {}", instrument.program));
  Write(line, "%%MIDI chordattack 0");
  Write(line, fmt::format("%%MIDI transpose {}", 12 * instrument.octave));
  Write(line, fmt::format("%%MIDI control 7 {:g}", line.Number("volume", 100)));
  Write(line, fmt::format("%%MIDI control 10 {:g}", line.Number("pan", 64)));
  Write(line, fmt::format("%%MIDI control 91 {}", head.Keyword() == "score" ? 45 : 10));  // Reverberation.
}

// The text must be a single line, since line n of the tune is looked up as origins[n - 1].
void Score::Write(const SoundLine& origin, const std::string& text) {
  abc += text + '\n';
  origins.push_back(&origin);
}

// abc2midi succeeds whatever it is given, and only prints its complaints.
void Score::CheckComplaints(const std::string& log, bool loops) const {
  for (const std::string& complaint : Split(log, '\n')) {
    if (!complaint.starts_with("Error") && !(loops && complaint.starts_with("Warning"))) continue;
    // Stays 1 if the complaint gives no position, which blames the head of the layer. The clamp
    // below keeps a number past the end of the tune on its last line.
    std::size_t line = 1;
    std::sscanf(complaint.c_str(), "%*s in line-char %zu", &line);
    const SoundLine& origin = *origins[std::clamp<std::size_t>(line, 1, origins.size()) - 1];
    // Without a colon, find gives npos, which substr would reject with an exception; the minimum
    // turns that into an empty ending.
    origin.Fail("abc2midi" + complaint.substr(std::min(complaint.find(':'), complaint.size())));
  }
}

// The path returned lies in the workshop's folder and is gone once the workshop is destroyed.
std::string Score::Record(const Workshop& workshop, bool loops) const {
  const std::string tune = workshop.File("score.abc");
  const std::string midi = workshop.File("score.mid");
  const std::string commands = workshop.File("fonts.txt");
  const std::string recording = workshop.File("score.wav");
  WriteIfChanged(tune, abc);
  WriteIfChanged(commands, LoadCommands(head));
  CheckComplaints(workshop.Run(head, {"abc2midi", tune, "-o", midi}), loops);

  std::vector<std::string> command{"fluidsynth", "-niq", "-f", commands, "-F", recording};
  for (const char* setting : {"audio.file.type=wav", "audio.file.format=float", "player.reset-synth=0",
                              "synth.default-soundfont=", "synth.dynamic-sample-loading=1", "synth.lock-memory=0",
                              "synth.chorus.active=0", "synth.reverb.room-size=0.5"}) {
    command.insert(command.end(), {"-o", setting});
  }
  command.insert(command.end(), {"-r", std::to_string(kSampleRate), midi});
  const std::string log = workshop.Run(head, command);
  // Run has already failed on a bad exit status, so here FluidSynth has succeeded and a missing
  // instrument shows only in its output.
  if (log.find("not found") != log.npos) head.Fail("the sound fonts lack an instrument of this score");
  return recording;
}

}  // namespace nocturo

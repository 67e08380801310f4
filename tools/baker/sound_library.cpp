/*
 * Reads the .sound files of a folder into instruments, drum keys and sounds, choosing by the
 * keyword of each statement. Nesting goes by position: a layer joins the latest sound and a voice
 * the latest score, so the order of statements matters. Instruments are looked up only when a tune
 * is written, so they may be defined after the scores that use them.
 */
#include "baker/sound_library.h"

#include <fmt/format.h>

#include <algorithm>

#include "baker/files.h"

namespace nocturo {

SoundLibrary::SoundLibrary(const std::filesystem::path& folder, Problems& problems) {
  for (const std::filesystem::path& file : FindFiles(folder, ".sound")) {
    problems.Attempt([&] {
      for (const SoundLine& line : ReadSoundLines(file)) Read(line);
    });
  }
}

const Instrument& SoundLibrary::FindInstrument(const std::string& name, const SoundLine& user) const {
  const auto found = instruments.find(name);
  if (found == instruments.end()) user.Fail(fmt::format("unknown instrument '{}'", name));
  return found->second;
}

void SoundLibrary::Read(const SoundLine& line) {
  const std::string& keyword = line.Keyword();
  if (keyword == "instrument") {
    AddInstrument(line);
  } else if (keyword == "drum") {
    line.Expect(1, {"note", "key"});
    // A later line for the same note replaces the earlier one, whereas a second definition of an
    // instrument is a fault.
    drumKeys[line.Option("note", "C")] = static_cast<int>(line.Number("key", 0));
  } else if (keyword == "effect" || keyword == "loop" || keyword == "music") {
    AddSound(line);
  } else if (sounds.empty()) {
    line.Fail("expected 'effect', 'loop' or 'music'");
  } else if (keyword == "sox" || keyword == "sample" || keyword == "score") {
    sounds.back().layers.push_back({line, {}});
  } else {
    // Any other keyword is taken for the instrument of a voice, so a misspelt one inside a score
    // comes to light only in FindInstrument.
    AddVoice(line);
  }
}

void SoundLibrary::AddInstrument(const SoundLine& line) {
  line.Expect(1, {"bank", "program", "octave"});
  const Instrument instrument{static_cast<int>(line.Number("bank", 0)), static_cast<int>(line.Number("program", 0)),
                              static_cast<int>(line.Number("octave", 0))};
  if (!instruments.emplace(line.Word(1), instrument).second) line.Fail("this instrument is defined twice");
}

void SoundLibrary::AddSound(const SoundLine& line) {
  line.Expect(2, {"level"});
  SoundSource sound{line, line.ToNumber(line.Word(2)), {}};
  if (sound.seconds <= 0) line.Fail("expected a length in seconds");
  // The name becomes a file name under out/sounds, where a slash would lead into another folder.
  if (sound.Name().find('/') != std::string::npos) line.Fail("expected a name without '/'");
  if (std::ranges::count(sounds, sound.Name(), &SoundSource::Name) > 0) line.Fail("this sound is defined twice");
  sounds.push_back(std::move(sound));
}

void SoundLibrary::AddVoice(const SoundLine& line) {
  std::vector<SoundLayer>& layers = sounds.back().layers;
  // Only a score takes voices; after a `sox` or `sample` layer such a line is a fault.
  if (layers.empty() || layers.back().head.Keyword() != "score") line.Fail("expected 'sox', 'sample' or 'score'");
  layers.back().voices.push_back(line);
}

}  // namespace nocturo

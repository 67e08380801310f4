/*
 * Bakes the sounds of a folder in parallel into Ogg files, leaving alone those whose recipe is
 * unchanged. For each sound a SoundBaker builds the recipe, and only if Stamps finds it stale does
 * it render the layers, mix them, cut or fold the mix, level it and encode it. The threads share
 * the library, which they only read, along with the stamps and the problems. The table of sounds
 * is written even after a fault, but old files are removed and the stamps saved only in a run
 * without one.
 */
#include "baker/sounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>

#include "baker/files.h"
#include "baker/parallel.h"
#include "baker/score.h"
#include "baker/sound_library.h"
#include "baker/stamps.h"
#include "baker/waveform.h"
#include "baker/workshop.h"

namespace nocturo {

namespace fs = std::filesystem;

namespace {

// Raise this when the same source should sound different, so that every sound is baked again.
constexpr int kRecipeVersion = 2;

// Loudness is the RMS target and the ceiling the highest peak that Waveform::Level allows, both
// relative to a full scale of 1. The quality is text because it goes straight onto SoX's command
// line.
struct Format {
  const char* kind;
  int channels;
  double loudnessDb;
  double ceilingDb;
  const char* vorbisQuality;
};

// The ceilings leave room for the encoder, which overshoots on sharp attacks.
constexpr Format kEffect{"effect", 1, -15, -4.5, "6"};
constexpr Format kMusic{"music", 2, -20, -8, "4"};

// Loops share the format of effects and so come out with one channel.
const Format& FormatOf(const SoundSource& sound) { return sound.IsMusic() ? kMusic : kEffect; }

fs::path FileOf(const SoundSource& sound, const fs::path& out) { return out / "sounds" / (sound.Name() + ".ogg"); }

// Without a length SoX would synthesise until the disk is full.
void CheckSynthHasLength(const SoundLine& layer) {
  const std::vector<std::string> words = Split(layer.Body(), ' ');
  // `synth 0.5 sine 440` passes. `synth sine 440` fails, since atof gives 0 for a word that is not
  // a number.
  if (words.size() < 2 || words[0] != "synth" || std::atof(words[1].c_str()) <= 0) {
    layer.Fail("expected 'synth SECONDS ...'");
  }
}

// Recipe calls this for each layer even when the sound turns out to be fresh, so a wrong option is
// reported before any tool is run.
void CheckLayer(const SoundLine& layer) {
  if (layer.Keyword() == "sox") CheckSynthHasLength(layer);
  if (layer.Keyword() == "sox") layer.Expect(0, {"at", "every", "times", "gain"});
  if (layer.Keyword() == "sample") layer.Expect(1, {"at", "every", "times", "gain", "note"});
  if (layer.Keyword() == "score") layer.Expect(0, {"at", "every", "times", "gain", "tempo", "key", "meter"});
}

std::vector<double> StartTimes(const SoundLine& layer) {
  std::vector<double> times;
  for (const std::string& at : Split(layer.Option("at", "0"), ',')) {
    for (int repeat = 0; repeat < layer.Number("times", 1); ++repeat) {
      times.push_back(layer.ToNumber(at) + repeat * layer.Number("every", 0));
      // Waveform counts positions in unsigned numbers, where a negative start would wrap round to
      // a huge index.
      if (times.back() < 0) layer.Fail("a layer cannot start before its sound");
    }
  }
  return times;
}

// Mixes and encodes one sound.
class SoundBaker {
 public:
  SoundBaker(const SoundSource& sound, const SoundLibrary& library)
      : sound(sound), library(library), format(FormatOf(sound)) {}

  // All that decides how the sound comes out.
  std::string Recipe() const {
    // The tune is part of the recipe because it depends on instruments and drum keys that the
    // layer's own text does not show. The formats and the settings passed to SoX and FluidSynth
    // are not in it, so a change to those needs a higher kRecipeVersion.
    std::string recipe = fmt::format("{} {}\n", kRecipeVersion, sound.head.Text());
    for (const SoundLayer& layer : sound.layers) {
      CheckLayer(layer.head);
      recipe += layer.head.Text() + '\n';
      if (layer.head.Keyword() != "sox") recipe += Score(layer, library).Abc();
    }
    return recipe;
  }

  std::string Bake() const {
    const Workshop workshop;
    Waveform mix(format.channels);
    for (const SoundLayer& layer : sound.layers) {
      const Waveform rendered = Render(layer, workshop);
      // Add divides by the layer's peak, so a silent layer must not reach it.
      if (rendered.Peak() == 0) layer.head.Fail("this layer is silent");
      // `gain` is the peak of the layer in decibels. Level scales the whole mix afterwards, so it
      // sets the balance between layers and not the final volume.
      for (const double start : StartTimes(layer.head)) mix.Add(rendered, start, layer.head.Number("gain", 0));
    }
    // Comes before Level, since cutting and folding both change the peaks and the loudness that
    // Level measures.
    sound.Loops() ? mix.FoldTo(sound.seconds) : mix.CutTo(sound.seconds);
    if (mix.Peak() == 0) sound.head.Fail("this sound is silent");
    mix.Level(format.loudnessDb + sound.head.Number("level", 0), format.ceilingDb);
    return Encode(mix, workshop);
  }

 private:
  // -R seeds SoX's noise and the Ogg serial number, so that every bake gives the same bytes.
  Waveform Render(const SoundLayer& layer, const Workshop& workshop) const {
    const bool synthesised = layer.head.Keyword() == "sox";
    // `-n` is SoX's null input: the `synth` effect at the start of the body makes the sound. For
    // the other kinds the body holds effects to apply to the recording, and may be empty.
    const std::string input = synthesised ? "-n" : Score(layer, library).Record(workshop, sound.Loops());
    const std::string output = workshop.File("layer.f32");
    std::vector<std::string> command{"sox", "-R", "-V1", "-r", rate, input, "-r", rate, "-c", channels, output};
    for (const std::string& word : Split(layer.head.Body(), ' ')) command.push_back(word);
    // Takes out what no small speaker plays, and which would only use up headroom.
    command.insert(command.end(), {"gain", "-6", "highpass", sound.IsMusic() ? "35" : "70", "lowpass", "14000"});
    workshop.Run(layer.head, command);
    // Each layer of a sound is rendered to the same file, so it has to be read into memory before
    // the next one overwrites it.
    return Waveform(format.channels, ReadWholeFile(output));
  }

  std::string Encode(const Waveform& mix, const Workshop& workshop) const {
    const std::string input = workshop.File("mix.f32");
    const std::string output = workshop.File("mix.ogg");
    WriteIfChanged(input, mix.Bytes());
    // Raw f32 data has no header, so the rate and channels must stand before the input to tell SoX
    // how to read it.
    workshop.Run(sound.head,
                 {"sox", "-R", "-V1", "-r", rate, "-c", channels, input, "-C", format.vorbisQuality, output});
    return ReadWholeFile(output);
  }

  const SoundSource& sound;
  const SoundLibrary& library;
  // Must stay above `channels`, which is initialised from it in order of declaration.
  const Format& format;
  const std::string rate = std::to_string(kSampleRate);
  const std::string channels = std::to_string(format.channels);
};

}  // namespace

void BakeSounds(const fs::path& content, const fs::path& out, int jobs) {
  Problems problems;
  const SoundLibrary library(content / "sound", problems);

  // Longest first, so that no core is left alone with a whole track at the end.
  std::vector<const SoundSource*> queue;
  // The pointers stay good because the library is not changed after its constructor.
  for (const SoundSource& sound : library.Sounds()) queue.push_back(&sound);
  std::ranges::sort(queue, std::greater(), &SoundSource::seconds);

  Stamps stamps(out, "sounds");
  std::atomic<int> baked = 0;
  ForEachInParallel(queue, jobs, problems, [&](const SoundSource* sound) {
    const SoundBaker baker(*sound, library);
    const fs::path file = FileOf(*sound, out);
    baked += stamps.BakeIfStale(file, baker.Recipe(), [&] { WriteIfChanged(file, baker.Bake()); });
  });
  if (baked > 0) fmt::print("sounds: baked {} of {}\n", baked.load(), queue.size());

  std::string table;
  std::set<fs::path> files;
  // Follows the order of the library and not that of the queue, so a changed length does not
  // reorder the table.
  for (const SoundSource& sound : library.Sounds()) {
    table += fmt::format("{}\t{:g}\t{}\n", sound.Name(), sound.seconds, FormatOf(sound).kind);
    files.insert(FileOf(sound, out));
  }
  WriteIfChanged(out / "sounds.tsv", table);

  // A faulty .sound file is read only in part, so `files` may lack sounds that still exist.
  // Throwing before the clean-up keeps their output from being deleted.
  problems.ThrowIfAny();
  RemoveStaleFiles(out / "sounds", files);
  stamps.Save();
}

}  // namespace nocturo

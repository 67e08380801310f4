#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "baker/problems.h"
#include "baker/sound_line.h"

namespace nocturo {

struct Instrument {
  static constexpr int kDrumBank = 128;

  int bank = 0;
  int program = 0;
  int octave = 0;

  bool IsDrumKit() const { return bank == kDrumBank; }
};

// A `sox`, `sample` or `score` statement; a score is followed by the lines of its voices.
struct SoundLayer {
  SoundLine head;
  std::vector<SoundLine> voices;
};

// An `effect`, `loop` or `music` statement with its layers.
struct SoundSource {
  SoundLine head;
  double seconds = 0;
  std::vector<SoundLayer> layers;

  const std::string& Name() const { return head.Word(1); }
  bool IsMusic() const { return head.Keyword() == "music"; }
  bool Loops() const { return head.Keyword() != "effect"; }
};

// All that the .sound files of a folder define. content/sound/README.md describes them.
class SoundLibrary {
 public:
  // A file is read up to its first fault, which is reported.
  SoundLibrary(const std::filesystem::path& folder, Problems& problems);

  const std::vector<SoundSource>& Sounds() const { return sounds; }
  // The MIDI key that each written note of a drum kit strikes.
  const std::map<std::string, int>& DrumKeys() const { return drumKeys; }

  const Instrument& FindInstrument(const std::string& name, const SoundLine& user) const;

 private:
  void Read(const SoundLine& line);
  void AddInstrument(const SoundLine& line);
  void AddSound(const SoundLine& line);
  void AddVoice(const SoundLine& line);

  std::vector<SoundSource> sounds;
  std::map<std::string, Instrument> instruments;
  std::map<std::string, int> drumKeys;
};

}  // namespace nocturo

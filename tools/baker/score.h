#pragma once

#include <string>
#include <vector>

#include "baker/sound_library.h"
#include "baker/workshop.h"

namespace nocturo {

// A `score` or `sample` layer written out as a whole ABC tune, one MIDI channel to an instrument.
class Score {
 public:
  Score(const SoundLayer& layer, const SoundLibrary& library);

  const std::string& Abc() const { return abc; }

  // Plays the tune on the sound fonts and gives the path of the recording. A fault in the notes names its source line.
  // In a tune that `loops`, a bar or a voice of the wrong length is a fault too.
  std::string Record(const Workshop& workshop, bool loops) const;

 private:
  void WriteHeader(const SoundLibrary& library);
  void WriteVoices(const std::vector<SoundLine>& voices, const SoundLibrary& library);
  void StartVoice(const SoundLine& line, const Instrument& instrument);
  void Write(const SoundLine& origin, const std::string& text);
  void CheckComplaints(const std::string& log, bool loops) const;

  const SoundLine& head;
  std::string abc;
  // The source of each line of the tune.
  std::vector<const SoundLine*> origins;
  int voiceCount = 0;
};

}  // namespace nocturo

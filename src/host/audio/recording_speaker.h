#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/host.h"

namespace nocturo {

// Makes no sound, and remembers what it was asked to play.
class RecordingSpeaker : public Speaker {
 public:
  struct Voice {
    std::string name;
    Options options;
    bool isPaused = false;
  };

  VoiceId Play(const std::filesystem::path& file, Options options) override;
  void SetGain(VoiceId voice, float gain) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override { voices.erase(voice); }

  // The name of the music that is playing, or "".
  std::string Music() const;

  std::vector<std::string> effects;  // every effect that was started, in order
  std::map<VoiceId, Voice> voices;   // those that have not been stopped

 private:
  VoiceId lastId = 0;
};

}  // namespace nocturo

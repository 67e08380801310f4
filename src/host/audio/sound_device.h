#pragma once

#include "host/audio/mixer.h"
#include "host/sdl_handle.h"

namespace nocturo {

// Plays a mixer on the default sound device, if there is one.
class SoundDevice {
 public:
  explicit SoundDevice(Mixer& mixer);
  ~SoundDevice();

  bool IsOpen() const { return device != 0; }

 private:
  SdlSubsystem audio{SDL_INIT_AUDIO};
  SDL_AudioDeviceID device = 0;
};

// Stands in for the mixer when there is no sound device.
class SilentSpeaker : public Speaker {
 public:
  VoiceId Play(const std::filesystem::path&, Options) override { return 0; }
  void SetGain(VoiceId, float) override {}
  void SetPaused(VoiceId, bool) override {}
  void Stop(VoiceId) override {}
};

}  // namespace nocturo

/*
 * Opens SDL's default output, whose audio thread pulls frames from the mixer through FillBuffer.
 */
#include "host/audio/sound_device.h"

#include "engine/base/log.h"

namespace nocturo {
namespace {

constexpr Uint16 kBufferFrames = 1024;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
  // SDL counts in bytes: 8192 of them are 1024 frames of two floats.
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<AudioFrame*>(buffer), bytes / sizeof(AudioFrame)});
}

}  // namespace

SoundDevice::SoundDevice(Mixer& mixer) {
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = kBufferFrames,
                             .callback = FillBuffer,
                             .userdata = &mixer};
  // The last 0 allows no other format, so SDL converts where the hardware differs.
  if (audio) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (IsOpen()) {
    // SDL opens devices paused.
    SDL_PauseAudioDevice(device, 0);
  } else {
    Report("There is no sound device; playing silently.");
  }
}

SoundDevice::~SoundDevice() {
  if (IsOpen()) SDL_CloseAudioDevice(device);
}

}  // namespace nocturo

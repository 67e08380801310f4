#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "engine/host.h"
#include "host/audio/decoded_music.h"
#include "host/audio/effect_cache.h"

namespace nocturo {

// Adds up the voices. The game's thread steers them, and the sound device's thread calls Render. A voice that has
// ended is let go by the game's next call, outside the lock, so that the sound device's thread never frees a tune or
// waits for its decoding thread.
class Mixer : public Speaker {
 public:
  using MusicOpener = std::function<std::shared_ptr<const DecodedMusic>(const std::filesystem::path& file)>;

  Mixer();
  // Takes music from the opener rather than decoding the file.
  explicit Mixer(MusicOpener openMusic) : openMusic(std::move(openMusic)) {}

  // Effects are baked at full level; this leaves room for several over the music.
  static constexpr float kEffectGain = 0.5f;

  // A file that cannot be played is reported, and its voice has ended.
  VoiceId Play(const std::filesystem::path& file, Options options) override;
  void SetGain(VoiceId voice, float gain) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void Stop(VoiceId voice) override;

  // Holds every voice while the player is away.
  void SetSuspended(bool suspended);
  void Render(std::span<AudioFrame> output);

 private:
  static constexpr std::size_t kCachedSeconds = 60;

  struct Voice {
    float Gain() const { return options.gain * (options.isMusic ? 1 : kEffectGain); }
    // Fills the frames, going round if it loops, and answers how many there were.
    std::size_t Read(std::span<AudioFrame> frames);
    std::size_t ReadOnce(std::span<AudioFrame> frames);

    Options options;
    std::shared_ptr<const DecodedMusic> music;
    std::shared_ptr<const Samples> samples;  // of an effect
    std::size_t position = 0;
    float level = 0;  // follows the gain gradually, since a jump would click
    bool isPaused = false;
    bool isStopping = false;
  };

  // Makes the change under the lock, and lets the voices that have ended go once it is released.
  void Steer(auto change);
  void Change(VoiceId id, auto change);
  // Answers whether the voice goes on.
  bool AddVoice(Voice& voice, std::span<AudioFrame> output);
  void Limit(std::span<AudioFrame> output);

  MusicOpener openMusic;
  EffectCache effects{kCachedSeconds * kSampleRate};
  VoiceId lastId = 0;

  std::mutex mutex;  // guards what follows
  std::map<VoiceId, Voice> voices;
  std::map<VoiceId, Voice> ended;  // moved here node by node, which neither frees nor allocates
  Samples scratch;
  float limiterGain = 1;
  bool isSuspended = false;
};

}  // namespace nocturo

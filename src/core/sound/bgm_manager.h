#pragma once

#include <array>
#include <map>
#include <string>

#include "core/sound/se_const.h"
#include "engine/audio/audio_source.h"

namespace nocturo {

// Plays one music track at a time, cross-fading between two sources. One object carries it for the whole run.
class BgmManager : public Component {
 public:
  static void Describe(Schema<BgmManager>& is);

  // Never creates one.
  static BgmManager* Instance();
  // The instance, made if there is none yet.
  static BgmManager& Ensure();

  float TargetVolume = 1;
  float TimeToFade = 2;
  float CrossFadeRatio = 1;  // the share of the fade-out that the fade-in overlaps
  Ref<AudioSource> CurrentAudioSource;

  void Play(const std::string& bgmName, bool loop);
  // Fades the track out but leaves it current, so playing it again does nothing.
  void Stop();
  void StopImmediately();
  void stopFadeOut() { fadeOutCoroutine.Stop(); }
  void stopFadeIn() { fadeInCoroutine.Stop(); }
  static bool isSoundEnabled();
  // The source that the next track will take.
  AudioSource& SubAudioSource() const;

  void OnCreate() override;

 private:
  Routine FadeIn(Ref<AudioSource> source);
  Routine FadeOut(Ref<AudioSource> source);
  Routine FadeVolume(Ref<AudioSource> source, float to);

  static inline Ref<BgmManager> instance;
  std::array<Ref<AudioSource>, 2> AudioSources;
  std::map<std::string, Sound> AudioClipDict;
  RoutineHandle fadeOutCoroutine;
  RoutineHandle fadeInCoroutine;
};

}  // namespace nocturo

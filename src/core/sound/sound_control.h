#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/sound/se_const.h"
#include "engine/audio/audio_source.h"
#include "engine/content/library.h"

namespace nocturo {

// The effect clips, each under the name by which it is played.
struct SEData {
  static void Describe(Schema<SEData>& is) { is.Field("ListSE", &SEData::ListSE); }

  std::vector<Sound> ListSE;
};

// Plays the named effects and holds the sound switch. It is made on first use and ends with its scene, so a scene load
// silences every effect.
class SoundControl : public Component {
 public:
  struct NewtonMethod {
    using Func = std::function<float(float)>;
    // Approaches a root of func from initX, for at most maxLoop rounds.
    static float run(const Func& func, const Func& derive, float initX, int maxLoop);
  };

  // One voice of an effect.
  struct SEInfo {
    int index;
    float curTime;  // seconds for which it stays taken
    float volume;
  };

  // One effect's voices. Their volumes fall geometrically and add up to 1, so quick repeats do not pile up.
  struct AudioClipInfo {
    AudioClipInfo(int maxSENum, float initVolume);

    // Takes the lowest free voice and answers its volume. There must be one.
    float TakeVoice(float seconds);
    void ReleaseVoices(float elapsedSeconds);

    std::map<int, SEInfo> stockList;
    std::vector<SEInfo> playingList;
    Sound clip;  // looked up when first played
  };

  static SoundControl& Instance();

  // Answers false when sound is off. Throws ContentError for a name that is no effect or has no clip.
  bool playSE(const std::string& seName, bool isLoop);
  static Routine playDelayedSE(std::string seName, float delay);
  void StopSE();
  // Whether one-shot effects are sounding, and no looped one.
  bool isPlaying() const;
  Sound getAudioClip(const std::string& seName) const;

  static bool isSoundEnabled();
  static void enableSoundConfig();
  static void disableSoundConfig();

  void OnCreate() override;
  void OnFrame() override;

 private:
  AudioClipInfo& Effect(const std::string& seName);

  static inline Ref<SoundControl> mInstance;
  Ref<AudioSource> audioSource;
  Asset<SEData> _SEData;
  std::map<std::string, AudioClipInfo> audioClips;
  std::vector<AudioClipInfo*> sounding;  // those with voices taken, of which there are few
};

// Plays an effect once.
void PlaySE(const std::string& seName);

}  // namespace nocturo

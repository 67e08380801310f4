#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace nocturo {

// Plays one clip in its own right and any number of one-shots over it. It keeps time by the frame, not by the
// speaker, so that the game runs the same with no sound device.
class AudioSource : public Component {
 public:
  static void Describe(Schema<AudioSource>& is);

  Sound clip;
  bool loop = false;  // read when the clip starts

  float Volume() const { return volume; }
  void SetVolume(float value);
  // Pitch 0 holds every sound where it is; any other pitch plays at normal speed.
  float Pitch() const { return pitch; }
  void SetPitch(float value);

  void Play();
  // A negative scale plays by its magnitude.
  void PlayOneShot(const Sound& sound, float volumeScale);
  // Ends the clip and the one-shots.
  void Stop();

  bool IsPlaying() const { return !voices.empty(); }
  // Seconds into its own clip; 0 when only one-shots are sounding.
  float PlayPosition() const;

  void OnFrame() override;
  void OnDisable() override { Stop(); }

 private:
  struct Voice {
    VoiceId id;
    float scale;
    float length;
    bool loop;
    bool isOwnClip;
    double position = 0;
  };

  void StartVoice(const Sound& sound, float scale, bool isOwnClip);

  float volume = 1;
  float pitch = 1;
  std::vector<Voice> voices;
};

}  // namespace nocturo

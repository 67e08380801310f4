/*
 * Keeps a list of voices, one for each sound started on the host's speaker, and moves their
 * positions on by a fixed step each frame. Play and PlayOneShot both add to the list through
 * StartVoice; OnFrame drops voices that have run their length, and Stop drops them all. Whether
 * and where something is playing is answered from this list, without asking the speaker.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/engine.h"

namespace nocturo {
namespace {

Speaker& HostSpeaker() { return Engine::Current().host.GetSpeaker(); }

}  // namespace

void AudioSource::Describe(Schema<AudioSource>& is) {
  is.Field("clip", &AudioSource::clip);
  is.Field("loop", &AudioSource::loop);
  is.Field("volume", &AudioSource::volume);
  is.Handler("Play", &AudioSource::Play);
}

void AudioSource::SetVolume(float value) {
  volume = value;
  // Each voice keeps its own scale, so a one-shot holds its proportion: volume 0.5 and scale 0.4
  // give a gain of 0.2.
  for (const Voice& voice : voices) HostSpeaker().SetGain(voice.id, volume * voice.scale);
}

void AudioSource::SetPitch(float value) {
  pitch = value;
  for (const Voice& voice : voices) HostSpeaker().SetPaused(voice.id, pitch == 0);
}

void AudioSource::Play() {
  const auto playing = std::ranges::find(voices, true, &Voice::isOwnClip);
  // Keeps at most one own-clip voice, which PlayPosition relies on. The old one ends even if
  // StartVoice then declines to start another.
  if (playing != voices.end()) {
    HostSpeaker().Stop(playing->id);
    voices.erase(playing);
  }
  StartVoice(clip, 1, true);
}

void AudioSource::PlayOneShot(const Sound& sound, float volumeScale) {
  StartVoice(sound, std::abs(volumeScale), false);
}

void AudioSource::StartVoice(const Sound& sound, float scale, bool isOwnClip) {
  if (!sound || !IsActiveAndEnabled()) return;
  // The flag is copied into the voice, so changing `loop` later does not affect a clip already
  // started. One-shots never loop.
  const bool loops = isOwnClip && loop;
  const std::filesystem::path file = Engine::Current().host.GetStorage().ContentFolder() / sound.Path();
  const VoiceId id = HostSpeaker().Play(file, {volume * scale, loops, sound.isMusic});
  // A sound started while pitch is 0 must wait like the others; SetPitch releases it.
  if (pitch == 0) HostSpeaker().SetPaused(id, true);
  voices.push_back({id, scale, sound.length, loops, isOwnClip});
}

void AudioSource::Stop() {
  // The list is emptied before the speaker is called.
  for (const Voice& voice : std::exchange(voices, {})) HostSpeaker().Stop(voice.id);
}

float AudioSource::PlayPosition() const {
  const auto playing = std::ranges::find(voices, true, &Voice::isOwnClip);
  // A looping voice's position keeps growing, so it is folded back: 9.5 seconds into a 4-second
  // clip reads as 1.5.
  return playing == voices.end() ? 0 : static_cast<float>(std::fmod(playing->position, playing->length));
}

void AudioSource::OnFrame() {
  if (pitch == 0) return;
  for (Voice& voice : voices) voice.position += kStepSeconds;
  std::erase_if(voices, [](const Voice& voice) { return !voice.loop && voice.position >= voice.length; });
}

}  // namespace nocturo

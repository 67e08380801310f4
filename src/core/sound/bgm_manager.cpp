/*
 * Music passes between two audio sources: Play() fades out the one in use, gives the new track to
 * the other and makes that one current. Each fade is a coroutine whose handle is kept, so that a
 * later call can stop it. Play() does nothing until OnCreate() has added the sources and filled
 * the dictionary of tracks.
 */
#include "core/sound/bgm_manager.h"

#include <fmt/format.h>

#include "core/sound/sound_control.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "kit/app/sound_pause_components.h"

namespace nocturo {

void BgmManager::Describe(Schema<BgmManager>& is) {
  is.Field("TargetVolume", &BgmManager::TargetVolume);
  is.Field("TimeToFade", &BgmManager::TimeToFade);
  is.Field("CrossFadeRatio", &BgmManager::CrossFadeRatio);
}

BgmManager* BgmManager::Instance() {
  if (!instance) instance = FindComponent<BgmManager>();
  if (!instance) Log("BgmManageris nothing");
  return instance.Get();
}

BgmManager& BgmManager::Ensure() {
  BgmManager* existing = Instance();
  return existing ? *existing : CreateObject("BgmManager").Add<BgmManager>();
}

void BgmManager::OnCreate() {
  // A second copy removes its own object, so the first one stays the only instance.
  if (Instance() != this) return Owner().Destroy();
  Owner().KeepAcrossLoads();
  for (Ref<AudioSource>& source : AudioSources) {
    source = Owner().Add<AudioSource>();
    source->SetVolume(0);
    source->loop = true;
  }
  Owner().Add<SoundPauseComponents>().CAudiosources.assign(AudioSources.begin(), AudioSources.end());
  for (const Sound& track : Content().Music()) AudioClipDict.emplace(track.name, track);
}

void BgmManager::Play(const std::string& bgmName, bool loop) {
  const bool isCreated = static_cast<bool>(AudioSources[0]);
  if (!isSoundEnabled() || !isCreated) return;
  const auto track = AudioClipDict.find(bgmName);
  if (track == AudioClipDict.end()) return LogError(fmt::format("BGM名[{0}]が見つかりません。", bgmName));
  if (CurrentAudioSource && CurrentAudioSource->clip == track->second) return;

  // The fade-in must end before Stop() starts a fade-out, or both would set the volume of the same
  // source.
  stopFadeIn();
  Stop();
  CurrentAudioSource = SubAudioSource();
  CurrentAudioSource->clip = track->second;
  CurrentAudioSource->loop = loop;
  fadeInCoroutine = Start(FadeIn(CurrentAudioSource));
}

void BgmManager::Stop() {
  stopFadeOut();
  if (CurrentAudioSource) fadeOutCoroutine = Start(FadeOut(CurrentAudioSource));
}

void BgmManager::StopImmediately() {
  stopFadeOut();
  stopFadeIn();
  for (const Ref<AudioSource>& source : AudioSources) {
    if (source) source->Stop();
  }
  // With no current source, Play() accepts the same track again.
  CurrentAudioSource = nullptr;
}

bool BgmManager::isSoundEnabled() { return SoundControl::isSoundEnabled(); }

AudioSource& BgmManager::SubAudioSource() const { return *AudioSources[AudioSources[0] == CurrentAudioSource ? 1 : 0]; }

Routine BgmManager::FadeIn(Ref<AudioSource> source) {
  // With TimeToFade 2 and CrossFadeRatio 0.25 the new track waits 1.5 seconds; with a ratio of 1
  // it starts at once.
  const float delay = TimeToFade * (1 - CrossFadeRatio);
  if (delay > 0) co_await Seconds(delay);
  source->Play();
  co_await FadeVolume(source, TargetVolume);
}

Routine BgmManager::FadeOut(Ref<AudioSource> source) {
  co_await FadeVolume(source, 0);
  source->Stop();
}

Routine BgmManager::FadeVolume(Ref<AudioSource> source, float to) {
  const float from = source->Volume();
  const double start = Time().now;
  // A TimeToFade of 0 skips the loop, so nothing is divided by zero.
  while (Time().now - start < TimeToFade) {
    source->SetVolume(Lerp(from, to, static_cast<float>((Time().now - start) / TimeToFade)));
    co_await NextFrame();
  }
  source->SetVolume(to);
}

}  // namespace nocturo

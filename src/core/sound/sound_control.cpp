/*
 * Plays effects through one shared audio source and limits how often the same effect can start in
 * quick succession. playSE() finds the effect by name, takes a free voice and starts the clip;
 * OnFrame() counts the taken voices down and frees them. The sounding list points into audioClips,
 * which works because a std::map does not move its entries and none is removed. The sound switch
 * is a flag that means off when it is set.
 */
#include "core/sound/sound_control.h"

#include <algorithm>
#include <cmath>

#include "core/data/flag.h"
#include "core/flow/stage_manager.h"
#include "core/sound/bgm_manager.h"
#include "engine/time/clock.h"
#include "text/const.h"

namespace nocturo {

namespace {

// With ten voices and a share of 0.1, a clip of 2 seconds can start ten times within 0.2 seconds;
// further calls in that time add no sound.
constexpr int kVoicesPerEffect = 10;
constexpr float kFirstVoiceVolume = 2;
constexpr float kVoiceShareOfClip = 0.1f;  // a voice is free again long before its sound ends

// The ratio r for which the n volumes first * r^k add up to 1. It is negative when the first is above 1.
float VolumeRatio(float n, float first) {
  const auto sum = [n](float r) { return (1 - std::pow(r, n)) / (1 - r); };
  // At r = 1 the closed form of the sum divides zero by zero, so the search starts below it.
  return SoundControl::NewtonMethod::run([&](float r) { return sum(r) - 1 / first; },
                                         [&](float r) { return sum(r) / (1 - r) - n * std::pow(r, n - 1) / (1 - r); },
                                         0.9f, 100);
}

}  // namespace

float SoundControl::NewtonMethod::run(const Func& func, const Func& derive, float initX, int maxLoop) {
  constexpr float kTolerance = 0.00001f;
  float x = initX;
  for (int round = 0; round < maxLoop; ++round) {
    const float error = func(x);
    if (std::abs(error) < kTolerance) break;
    x -= error / derive(x);
  }
  // After maxLoop rounds this is the last estimate, whether or not it is within the tolerance.
  return x;
}

SoundControl::AudioClipInfo::AudioClipInfo(int maxSENum, float initVolume) {
  const float attenuate = VolumeRatio(static_cast<float>(maxSENum), initVolume);
  for (int index = 0; index < maxSENum; ++index) {
    stockList[index] = {index, 0, std::pow(attenuate, static_cast<float>(index)) * initVolume};
  }
}

float SoundControl::AudioClipInfo::TakeVoice(float seconds) {
  SEInfo& voice = playingList.emplace_back(stockList.begin()->second);
  stockList.erase(stockList.begin());
  voice.curTime = seconds;
  return voice.volume;
}

void SoundControl::AudioClipInfo::ReleaseVoices(float elapsedSeconds) {
  for (SEInfo& voice : playingList) {
    voice.curTime -= elapsedSeconds;
    // The map sorts by index, so a freed voice is taken again ahead of higher ones. It has to be
    // copied back before the erase below drops it.
    if (voice.curTime <= 0) stockList[voice.index] = voice;
  }
  std::erase_if(playingList, [](const SEInfo& voice) { return voice.curTime <= 0; });
}

SoundControl& SoundControl::Instance() {
  if (!mInstance) mInstance = CreateObject("SoundControl").Add<SoundControl>();
  return *mInstance;
}

void SoundControl::OnCreate() {
  audioSource = Owner().Add<AudioSource>();
  const AudioClipInfo unplayed(kVoicesPerEffect, kFirstVoiceVolume);
  for (const std::string& name : SEConst::EffectNames()) audioClips.emplace(name, unplayed);
}

void SoundControl::OnFrame() {
  const float elapsed = Time().Delta();
  for (AudioClipInfo* effect : sounding) effect->ReleaseVoices(elapsed);
  std::erase_if(sounding, [](const AudioClipInfo* effect) { return effect->playingList.empty(); });
}

bool SoundControl::playSE(const std::string& seName, bool isLoop) {
  if (!isSoundEnabled()) return false;
  AudioClipInfo& effect = Effect(seName);
  // With all voices taken the call is dropped but still answers true, as false stands for sound
  // off.
  if (effect.stockList.empty()) return true;

  // This must come before TakeVoice(), which fills playingList and would make the effect look as
  // if it were already listed.
  if (effect.playingList.empty()) sounding.push_back(&effect);
  const float volume = effect.TakeVoice(effect.clip.length * kVoiceShareOfClip);
  if (isLoop) {
    audioSource->loop = true;
    audioSource->clip = effect.clip;
    audioSource->Play();
  } else {
    audioSource->PlayOneShot(effect.clip, volume);
  }
  return true;
}

// The name is taken by value because the caller's string may be gone when the delay ends.
Routine SoundControl::playDelayedSE(std::string seName, float delay) {
  co_await Seconds(delay);
  PlaySE(seName);
}

void SoundControl::StopSE() { audioSource->Stop(); }

bool SoundControl::isPlaying() const { return audioSource->IsPlaying() && audioSource->PlayPosition() == 0; }

Sound SoundControl::getAudioClip(const std::string& seName) const {
  const auto match = std::ranges::find(_SEData->ListSE, seName, &Sound::name);
  return match == _SEData->ListSE.end() ? Sound() : *match;
}

SoundControl::AudioClipInfo& SoundControl::Effect(const std::string& seName) {
  const auto entry = audioClips.find(seName);
  if (entry == audioClips.end()) throw ContentError("unknown effect \"" + seName + "\"");
  AudioClipInfo& effect = entry->second;
  if (!effect.clip) effect.clip = getAudioClip(seName);
  if (!effect.clip) throw ContentError("SEData has no clip \"" + seName + "\"");
  return effect;
}

bool SoundControl::isSoundEnabled() { return !Flag(Const::SOUND_CONFIG).IsSet(); }

void SoundControl::enableSoundConfig() {
  // The flag has to be cleared first, since Play() returns at once while it is set.
  Flag(Const::SOUND_CONFIG).Set(false);
  if (StageManager::getStageType() == StageManager::StageType::Normal) {
    BgmManager::Ensure().Play(SEConst::BGM_Main_title, true);
  }
}

void SoundControl::disableSoundConfig() {
  Flag(Const::SOUND_CONFIG).Set();
  // This also clears the current source, so enableSoundConfig() can start the same track again.
  BgmManager::Ensure().StopImmediately();
}

void PlaySE(const std::string& seName) { SoundControl::Instance().playSE(seName, false); }

}  // namespace nocturo

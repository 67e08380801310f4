/*
 * Listens on the audio layer for the pause and live events, and sets the pitch of its audio
 * sources to 0 or 1 in answer. Both handlers log a warning first and end in SetPitch.
 */
#include "kit/app/sound_pause_components.h"

namespace nocturo {

void SoundPauseComponents::RegisterEvents() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Subscribe(TGlobalEvents::PAUSE_GAME, {this, &SoundPauseComponents::SEND_GAME_PAUSE}, TEventLayer::AUDIO_EVT);
  bus.Subscribe(TGlobalEvents::LIVE_GAME, {this, &SoundPauseComponents::SEND_GAME_LIVE}, TEventLayer::AUDIO_EVT);
}

// Mirrors RegisterEvents entry by entry, with the same event, method and layer. A subscription
// added there needs its counterpart here.
void SoundPauseComponents::UnRegisterEvents() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Unsubscribe(TGlobalEvents::PAUSE_GAME, {this, &SoundPauseComponents::SEND_GAME_PAUSE}, TEventLayer::AUDIO_EVT);
  bus.Unsubscribe(TGlobalEvents::LIVE_GAME, {this, &SoundPauseComponents::SEND_GAME_LIVE}, TEventLayer::AUDIO_EVT);
}

void SoundPauseComponents::SEND_GAME_PAUSE(int, const EventParams&) {
  LogWarning("SoundPauseEvents::SEND_GAME_PAUSE");
  PauseSound();
}

void SoundPauseComponents::SEND_GAME_LIVE(int, const EventParams&) {
  LogWarning("SoundPauseEvents::SEND_GAME_LIVE");
  RevertSound();
}

void SoundPauseComponents::SetPitch(float pitch) {
  for (const Ref<AudioSource>& source : CAudiosources) {
    // Empty references are skipped, so the list may have gaps.
    if (source) source->SetPitch(pitch);
  }
}

}  // namespace nocturo

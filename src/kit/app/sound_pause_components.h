/*
 * Ties a list of audio sources to the pause events for as long as the component lives: creation
 * subscribes it and destruction unsubscribes it.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "kit/events/game_event_mgr.h"

namespace nocturo {

// Holds its audio sources still while OrvaneSystem has the game paused.
class SoundPauseComponents : public Component, public IGameEventReceiver {
 public:
  static void Describe(Schema<SoundPauseComponents>& is) {
    is.Field("CAudiosources", &SoundPauseComponents::CAudiosources);
  }

  std::vector<Ref<AudioSource>> CAudiosources;

  void RegisterEvents() override;
  void UnRegisterEvents() override;
  void SEND_GAME_PAUSE(int key, const EventParams& paramList);
  void SEND_GAME_LIVE(int key, const EventParams& paramList);
  void PauseSound() { SetPitch(0); }
  // No earlier pitch is remembered, so a source that played at 1.5 comes back at 1.
  void RevertSound() { SetPitch(1); }

  void OnCreate() override { RegisterEvents(); }
  void OnDestroy() override { UnRegisterEvents(); }

 private:
  void SetPitch(float pitch);
};

}  // namespace nocturo

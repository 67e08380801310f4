/*
 * Starts the tracker if a starter was set, and pauses the game by holding the time scale at 0
 * until the pause ends.
 */
#include "kit/app/orvane_system.h"

#include "engine/time/clock.h"
#include "kit/events/game_event_mgr.h"

namespace nocturo {

void OrvaneSystem::InitAllSystem() {
  if (startTracker) startTracker();
}

void OrvaneSystem::SetGamePauseActive(bool pause) {
  const bool wasPaused = std::exchange(isGamePause, pause);
  if (pause) {
    GameEventMgr::Instance().Send(TGlobalEvents::PAUSE_GAME, TEventLayer::AUDIO_EVT);
    const bool isFrozenAlready = wasPaused && Time().timeScale == 0;
    // A second pause must not save the 0 as the scale to return to. If the scale was set to 2
    // during a pause, pausing again saves the 2.
    if (!isFrozenAlready) timeScale = std::exchange(Time().timeScale, 0.0f);
  } else {
    Time().timeScale = timeScale;
    GameEventMgr::Instance().Send(TGlobalEvents::LIVE_GAME, TEventLayer::AUDIO_EVT);
  }
}

}  // namespace nocturo

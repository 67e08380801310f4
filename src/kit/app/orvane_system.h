#pragma once

#include "engine/base/chain.h"

namespace nocturo {

// Starts the kit's systems, and freezes the game while something else has the screen.
class OrvaneSystem {
 public:
  // The tracker lives on a higher floor, which says here how to start it with purchase recording off.
  static void SetTrackerStarter(Action starter) { startTracker = std::move(starter); }
  static void InitAllSystem();

  static bool IsGamePause() { return isGamePause; }
  // Listeners hear of both changes while game time runs.
  static void SetGamePauseActive(bool pause);

 private:
  static inline Action startTracker;
  static inline bool isGamePause = false;
  static inline float timeScale = 1;
};

}  // namespace nocturo

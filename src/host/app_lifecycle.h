#pragma once

#include "engine/engine.h"

namespace nocturo {

// The player leaves the game and comes back, with the events in the order in which a phone sends them.
inline void LeaveApp(Engine& engine) {
  engine.SetPaused(true);
  engine.SetFocused(false);
}

inline void ReturnToApp(Engine& engine) {
  engine.SetFocused(true);
  engine.SetPaused(false);
}

}  // namespace nocturo

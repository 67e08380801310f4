#pragma once

#include "engine/scene/singleton.h"

namespace nocturo {

// Runs the host's own routines on the game thread. They go on across scene loads and end with the game.
class HostTasks : public SingletonMono<HostTasks> {
 public:
  // Runs the action in the next step, as the answers of a phone's libraries arrive. The order of posting is kept.
  static void Post(Action action) { Instance().Start(RunNextStep(std::move(action))); }

 private:
  static Routine RunNextStep(Action action) {
    co_await NextFrame();
    action();
  }
};

}  // namespace nocturo

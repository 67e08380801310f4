/*
 * Puts delayed actions on the current engine's scheduler and limits how often a listener gets
 * through.
 */
#include "engine/time/coroutine_utils.h"

#include "engine/engine.h"

namespace nocturo {

void CoroutineUtils::CallWaitForSeconds(float seconds, Action act) {
  Engine::Current().scheduler.Delay(seconds, std::move(act));
}

void CoroutineUtils::CallWaitForSeconds(Ref<Object> gameObject, float seconds, Action act) {
  CallWaitForSeconds(seconds, [gameObject, act = std::move(act)] {
    if (gameObject) act();
  });
}

Action ThrottleFirst(float seconds, Action action) {
  // The moment is held by pointer, so copies of the wrapper share one gate.
  return [seconds, action = std::move(action), openFrom = std::make_shared<double>(0)] {
    if (!HasReached(Time().RealNow(), *openFrom)) return;
    *openFrom = Time().RealNow() + seconds;
    action();
  };
}

}  // namespace nocturo

#pragma once

#include "engine/base/chain.h"
#include "engine/base/ref.h"

namespace nocturo {

class Object;

// Delayed actions count game time. Those that fall due in the same frame run in the order in which they were
// scheduled; those still pending when the scene is unloaded are dropped.
class CoroutineUtils {
 public:
  static void CallWaitForSeconds(float seconds, Action act);
  // Dropped as well if the object is destroyed first.
  static void CallWaitForSeconds(Ref<Object> gameObject, float seconds, Action act);
};

// Wraps a listener so that, after a call has got through, further calls are ignored for a while of real time.
Action ThrottleFirst(float seconds, Action action);

}  // namespace nocturo

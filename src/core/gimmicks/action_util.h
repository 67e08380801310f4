#pragma once

#include <string>

#include "engine/scene/object.h"

namespace nocturo {

// A callback for a static variable to hold. It reads as empty once the scene in which it was set has gone, and with
// it whatever the callback captured.
class SceneHook {
 public:
  SceneHook& operator=(Action callback);
  explicit operator bool() const { return action && sceneMarker; }
  void operator()() const;

 private:
  Action action;
  Ref<Object> sceneMarker;
};

// Slides an object sideways. All slides share the two hooks.
struct ActionUtil {
  static inline SceneHook OnStartAction;
  // Read when a slide completes, so it may be set after SlideObject. Both hooks are cleared once it has run.
  static inline SceneHook OnCompleteAction;

  static void SlideObject(Ref<Object> obj, float pos, float moveTime);
  static void ClearAction();
};

// Chooses between two things by a condition.
struct CondUtil {
  static void ToggleStatus(bool& status) { status = !status; }
  static Picture GetImage(bool cond, const Picture& on, const Picture& off) { return cond ? on : off; }
  static std::string GetSound(bool cond, const std::string& on, const std::string& off) { return cond ? on : off; }
  static void GetActiveObject(bool cond, Object& on, Object& off) {
    on.SetShown(cond);
    off.SetShown(!cond);
  }
  static void ResetCondition() {}  // it keeps no state
};

}  // namespace nocturo

/*
 * Runs callbacks at an object's destruction through one component that they all share, added on
 * first use. Its OnDestroy needs a prior creation step, so on an object that was never active they
 * do not run.
 */
#pragma once

#include "engine/scene/object.h"

namespace nocturo {

// Runs callbacks when its object is destroyed.
class OnDestroyCallback : public Component {
 public:
  static void AddOnDestroyCallback(Object& gameObject, Action callback) {
    gameObject.GetOrAdd<OnDestroyCallback>().onDestroy.Add(std::move(callback));
  }

  void OnDestroy() override { onDestroy(); }

 private:
  Chain<> onDestroy;
};

class OnDestroyCallbackExtensions {
 public:
  static void AddOnDestroyCallback(Object& gameObject, Action callback) {
    OnDestroyCallback::AddOnDestroyCallback(gameObject, std::move(callback));
  }
};

}  // namespace nocturo

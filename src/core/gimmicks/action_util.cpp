/*
 * Ties static callbacks to the life of a scene and runs them around a slide.
 */
#include "core/gimmicks/action_util.h"

#include "engine/scene/world.h"

namespace nocturo {

SceneHook& SceneHook::operator=(Action callback) {
  action = std::move(callback);
  // One marker serves later callbacks of the same scene. Once it has gone with its scene, the next
  // assignment makes another.
  if (action && !sceneMarker) sceneMarker = CreateObject("SceneHook");
  return *this;
}

void SceneHook::operator()() const {
  if (!*this) return;
  const Action running = action;  // it may replace itself
  running();
}

void ActionUtil::SlideObject(Ref<Object> obj, float pos, float moveTime) {
  OnStartAction();
  MoveX(obj, pos, moveTime).OnComplete([] {
    if (!OnCompleteAction) return;
    OnCompleteAction();
    ClearAction();
  });
}

void ActionUtil::ClearAction() {
  OnStartAction = nullptr;
  OnCompleteAction = nullptr;
}

}  // namespace nocturo

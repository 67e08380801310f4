/*
 * Takes a component through its life. Refresh and End work out which steps are due from the flags,
 * and each flag is set before its hook runs, so that a hook which calls back in does not repeat
 * the step.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"

namespace nocturo {

void Component::OnFrame() {
  // The mark is on the type, so one call answers for all components of it.
  if (type) type->isFrameless = true;
}

void Component::Draw(Painter&) {
  if (type) type->isDrawless = true;
}

void Component::SetEnabled(bool value) {
  enabled = value;
  Refresh();
}

void Component::Destroy() {
  isDoomed = true;
  Engine::Current().world.hasDoomed = true;
}

RoutineHandle Component::Start(Routine routine) {
  return Engine::Current().scheduler.StartRoutine(this, std::move(routine));
}

void Component::CreateIfDue() {
  if (isCreated || isEnded || !owner->IsActive()) return;
  isCreated = true;
  OnCreate();
}

void Component::Refresh() {
  CreateIfDue();
  SetRunning(isCreated && !isEnded && enabled && owner->IsActive());
}

void Component::SetRunning(bool value) {
  if (value == isRunning) return;
  isRunning = value;
  if (isRunning) {
    if (!isStarted) Engine::Current().world.unstarted.emplace_back(this);
    OnEnable();
  } else {
    // The list is emptied first, so each subscription is ended once.
    for (const Action& unsubscribe : std::exchange(subscriptions, {})) unsubscribe();
    OnDisable();
  }
}

void Component::End() {
  if (std::exchange(isEnded, true)) return;
  SetRunning(false);
  if (isCreated) OnDestroy();
}

}  // namespace nocturo

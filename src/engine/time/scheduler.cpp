/*
 * Advances delayed actions, tweens and routines, whose callbacks may add more of each. Due actions
 * are moved out before any of them runs; tweens and routines are run from a copy of the list, so
 * newcomers join in a later pass.
 */
#include "engine/time/scheduler.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/time/clock.h"

namespace nocturo {
namespace {

// Drops what has ended and answers a copy of the rest, since running any of it may start more.
template <class T>
std::vector<std::shared_ptr<T>> Survivors(std::vector<std::shared_ptr<T>>& running) {
  std::erase_if(running, [](const auto& each) { return !each->IsLive(); });
  return running;
}

}  // namespace

void TweenState::Advance(double seconds) {
  elapsed += seconds;
  if (!HasReached(elapsed, 0)) return;
  if (!std::exchange(hasStarted, true)) onStart();

  // The bound removes the tiny negative rest that HasReached lets through. A duration of 0 counts
  // as one full round, which completes a plain tween on its first update.
  const double rounds = duration > 0 ? std::max(elapsed, 0.0) / duration : 1;
  const bool isOver = !pingPong && HasReached(elapsed, duration);
  // Folds the rounds into a rise and a fall: at 1.5 durations this is 1 - |1 - 1.5| = 0.5, on the
  // way back.
  const double share = pingPong ? 1 - std::abs(1 - std::fmod(rounds, 2)) : rounds;
  onUpdate(isOver ? 1 : Eased(ease, static_cast<float>(share)));
  if (isOver && !isCancelled) {
    isComplete = true;
    onComplete();
  }
}

void Scheduler::Delay(float seconds, Action action) { delayed.push_back({Time().now + seconds, std::move(action)}); }

Tween Scheduler::AddTween(Ref<Object> object, float seconds) {
  const auto state = tweens.emplace_back(std::make_shared<TweenState>());
  state->id = ++lastTweenId;
  state->object = object;
  state->firstFrame = Time().frame + 1;
  state->duration = seconds;
  return Tween(state);
}

RoutineHandle Scheduler::StartRoutine(Ref<Component> owner, Routine routine) {
  const auto running = routines.emplace_back(std::make_shared<RunningRoutine>(owner, std::move(routine)));
  running->routine.Advance(false);
  return RoutineHandle(running);
}

void Scheduler::RunDelayedActions() {
  // While game time stands still, even an action that is already due has to wait.
  if (Time().timeScale == 0) return;
  std::vector<Action> due;
  for (DelayedAction& each : std::exchange(delayed, {})) {
    if (HasReached(Time().now, each.due)) {
      due.push_back(std::move(each.action));
    } else {
      delayed.push_back(std::move(each));
    }
  }
  for (const Action& action : due) action();
}

void Scheduler::AdvanceTweens() {
  for (const auto& tween : Survivors(tweens)) {
    // Asked again here because an earlier tween of this pass may have cancelled this one.
    const bool isMoving = tween->IsLive() && !tween->isPaused && Time().frame >= tween->firstFrame;
    if (isMoving && Time().timeScale != 0) tween->Advance(Time().Step());
  }
}

void Scheduler::AdvanceRoutines(bool atEndOfFrame) {
  for (const auto& running : Survivors(routines)) {
    if (running->IsLive()) running->routine.Advance(atEndOfFrame);
  }
}

}  // namespace nocturo

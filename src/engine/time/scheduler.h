/*
 * Holds the state behind the handles for tweens and routines. The scheduler keeps each entry by
 * shared pointer; a Tween shares that ownership, while a RoutineHandle only watches. Ending an
 * entry merely makes IsLive false, and a later pass takes it off the list.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/time/routine.h"
#include "engine/time/tween.h"

namespace nocturo {

class Component;

struct RunningRoutine {
  Ref<Component> owner;
  Routine routine;
  bool isStopped = false;

  bool IsLive() const { return owner && !isStopped && !routine.IsDone(); }
};

struct TweenState {
  int id = 0;
  Ref<Object> object;
  // The frame after the one that created the tween, so it never moves in that same frame.
  std::int64_t firstFrame = 0;
  float duration = 0;
  double elapsed = 0;  // negative during the delay
  Ease ease = Ease::Linear;
  bool pingPong = false;
  bool isPaused = false;
  bool hasStarted = false;
  bool isCancelled = false;
  bool isComplete = false;
  Chain<> onStart;
  Chain<float> onUpdate;
  Chain<> onComplete;

  // A paused tween still counts as live, which keeps it listed until it is resumed.
  bool IsLive() const { return object && !isCancelled && !isComplete; }
  void Advance(double seconds);
};

// Holds everything that is waiting for time to pass: delayed actions, tweens and routines.
class Scheduler {
 public:
  void Delay(float seconds, Action action);
  Tween AddTween(Ref<Object> object, float seconds);
  RoutineHandle StartRoutine(Ref<Component> owner, Routine routine);

  const std::vector<std::shared_ptr<TweenState>>& Tweens() const { return tweens; }

  void RunDelayedActions();
  void AdvanceTweens();
  void AdvanceRoutines(bool atEndOfFrame);
  void DropDelayedActions() { delayed.clear(); }

 private:
  struct DelayedAction {
    // In game time, compared with Clock::now.
    double due;
    Action action;
  };

  std::vector<DelayedAction> delayed;
  std::vector<std::shared_ptr<TweenState>> tweens;
  std::vector<std::shared_ptr<RunningRoutine>> routines;
  int lastTweenId = 0;
};

}  // namespace nocturo

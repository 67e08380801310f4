/*
 * Drives coroutines by hand. An await leaves a Wait or an inner routine in the promise and
 * suspends; Advance, called from outside, resumes the coroutine once that is over. The empty Wait
 * of a new routine counts as over, so its first Advance enters the body.
 */
#include "engine/time/routine.h"

#include "engine/time/clock.h"
#include "engine/time/scheduler.h"

namespace nocturo {

Wait Seconds(float seconds) {
  return {
      [start = Time(), seconds] { return Time().frame > start.frame && HasReached(Time().now, start.now + seconds); }};
}

Wait RealSeconds(float seconds) {
  return {[start = Time(), seconds] {
    return Time().frame > start.frame && HasReached(Time().RealNow(), start.RealNow() + seconds);
  }};
}

Wait NextFrame() { return RealSeconds(0); }

Wait EndOfFrame() {
  return {[] { return true; }, true};
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(Wait next) {
  wait = std::move(next);
  return Suspend(false);
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(const Tween& tween) {
  return await_transform(Wait([tween] { return tween.IsComplete(); }));
}

Routine::promise_type::Suspend Routine::promise_type::await_transform(Routine routine) {
  // Runs the inner routine to its first wait at once; if it ends without one, the outer routine
  // goes on without suspending.
  routine.Advance(false);
  if (routine.IsDone()) return Suspend(true);
  inner = std::make_unique<Routine>(std::move(routine));
  return Suspend(false);
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

void Routine::Advance(bool atEndOfFrame) {
  promise_type& promise = handle.promise();
  if (promise.inner) {
    promise.inner->Advance(atEndOfFrame);
    if (!promise.inner->IsDone()) return;
    // Falls through to the resume below, so the outer routine continues in the same pass in which
    // the inner one ended.
    promise.inner.reset();
  } else if (promise.wait.isOver && (promise.wait.atEndOfFrame != atEndOfFrame || !promise.wait.isOver())) {
    return;
  }
  handle.resume();
  if (promise.error) std::rethrow_exception(promise.error);
}

void RoutineHandle::Stop() {
  if (const auto routine = running.lock()) routine->isStopped = true;
}

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && routine->IsLive();
}

}  // namespace nocturo

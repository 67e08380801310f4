/*
 * Builds tweens and changes them through handles. Each factory registers a TweenState with the
 * current scheduler and hangs callbacks on it; the scheduler then advances it and passes the eased
 * share to those callbacks. The chained setters write straight into the shared state and return
 * the same handle, and on an empty handle they do nothing.
 */
#include "engine/time/tween.h"

#include <algorithm>

#include "engine/engine.h"

namespace nocturo {
namespace {

Scheduler& CurrentScheduler() { return Engine::Current().scheduler; }

// Lands at the share 4/11 of the time, and hops three times, each lower than the last.
float Bounced(float t) {
  // As 7.5625 is 121/16, a parabola rises by d * d / 16 at d elevenths from its centre. At 4/11
  // the first gives 16/16 = 1 and the second 4/16 + 0.75 = 1, so they meet at the target, and the
  // minimum moves on to the next hop.
  const auto hop = [t](float centre, float floor) { return 7.5625f * (t - centre / 11) * (t - centre / 11) + floor; };
  return std::min({hop(0, 0), hop(6, 0.75f), hop(9, 0.9375f), hop(10.5f, 0.984375f)});
}

// Tweens the property that the accessor gives, from what it holds when the tween starts.
template <class V, class Accessor>
Tween TweenProperty(Ref<Object> object, V to, float seconds, Accessor property) {
  // Shared by pointer, because one callback writes the starting value and another reads it.
  const auto from = std::make_shared<V>();
  return CurrentScheduler()
      .AddTween(object, seconds)
      .OnStart([=] { *from = property(*object); })
      .OnUpdate([=](float share) { property(*object) = Lerp(*from, to, share); });
}

}  // namespace

float Eased(Ease ease, float t) {
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - left * left;
    case Ease::InOut:
      return t * t * (3 - 2 * t);
    case Ease::Back:
      // Overshoots and comes back: at t = 0.6, left is 0.4 and the result is 1 - 0.16 * (1.08 -
      // 1.7), about 1.1.
      return 1 - left * left * (2.7f * left - 1.7f);
    case Ease::Bounce:
      return Bounced(t);
  }
  return t;
}

Tween Tween::Delay(float seconds) const {
  // The delay is negative elapsed time: after Delay(0.5) the tween counts up from -0.5 and starts
  // on reaching 0.
  if (state) state->elapsed = -seconds;
  return *this;
}

Tween Tween::Easing(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::PingPong() const {
  // Such a tween is never over, so its OnComplete actions do not run and a routine that awaits it
  // does not get past it.
  if (state) state->pingPong = true;
  return *this;
}

Tween Tween::OnStart(Action action) const {
  if (state) state->onStart.Add(std::move(action));
  return *this;
}

Tween Tween::OnUpdate(std::function<void(float)> action) const {
  if (state) state->onUpdate.Add(std::move(action));
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (state) state->onComplete.Add(std::move(action));
  return *this;
}

void Tween::Pause() const {
  if (state) state->isPaused = true;
}

void Tween::Resume() const {
  if (state) state->isPaused = false;
}

void Tween::Cancel() const {
  if (state) state->isCancelled = true;
}

bool Tween::IsComplete() const { return state && state->isComplete; }

// Ids count up from 1, so 0 can stand for an empty handle.
int Tween::Id() const { return state ? state->id : 0; }

Tween Tween::WithId(int id) {
  const auto& tweens = CurrentScheduler().Tweens();
  const auto found = std::ranges::find(tweens, id, &TweenState::id);
  // A tween that has ended stays listed until the next pass, so being found is not enough.
  return found != tweens.end() && (*found)->IsLive() ? Tween(*found) : Tween();
}

Tween Move(Ref<Object> object, Vec2 to, float seconds) {
  return TweenProperty(object, to, seconds, [](Object& moved) -> Vec2& { return moved.position; });
}

Tween MoveX(Ref<Object> object, float to, float seconds) {
  return TweenProperty(object, to, seconds, [](Object& moved) -> float& { return moved.position.x; });
}

Tween MoveY(Ref<Object> object, float to, float seconds) {
  return TweenProperty(object, to, seconds, [](Object& moved) -> float& { return moved.position.y; });
}

// The marker is read now, not when the tween starts; moving it later does not change the target.
Tween Move(Ref<Object> object, Ref<Object> marker, float seconds) { return Move(object, marker->position, seconds); }
Tween MoveX(Ref<Object> object, Ref<Object> marker, float seconds) {
  return MoveX(object, marker->position.x, seconds);
}
Tween MoveY(Ref<Object> object, Ref<Object> marker, float seconds) {
  return MoveY(object, marker->position.y, seconds);
}

Tween Rotate(Ref<Object> object, float toDegrees, float seconds) {
  return TweenProperty(object, toDegrees, seconds, [](Object& turned) -> float& { return turned.rotation; });
}

Tween TweenValue(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> apply) {
  return CurrentScheduler().AddTween(owner, seconds).OnUpdate([from, to, apply = std::move(apply)](float share) {
    apply(Lerp(from, to, share));
  });
}

void CancelAllTweens() {
  for (const auto& tween : CurrentScheduler().Tweens()) {
    // The object is tested first because a tween stays listed for a while after its object is
    // gone. Marking leaves the list itself unchanged during the loop.
    if (tween->object && !tween->object->IsKeptAcrossLoads()) tween->isCancelled = true;
  }
}

}  // namespace nocturo

#pragma once

#include <functional>
#include <memory>

#include "engine/base/chain.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace nocturo {

class Object;
struct TweenState;

enum class Ease { Linear, In, Out, InOut, Back, Bounce };
inline const char* EnumNames(Ease) { return "linear in out in-out back bounce"; }

// The share of the way that is covered at the share t of the time.
float Eased(Ease ease, float t);

// A handle to a running tween; the tween runs on without it. A tween reads its starting value when its delay is
// over, counts game time, and ends silently when its object is destroyed. A routine can co_await one.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

  Tween Delay(float seconds) const;
  Tween Easing(Ease ease) const;
  // There and back without end.
  Tween PingPong() const;
  Tween OnStart(Action action) const;
  // Receives the eased progress, from 0 to 1.
  Tween OnUpdate(std::function<void(float)> action) const;
  Tween OnComplete(Action action) const;

  void Pause() const;
  void Resume() const;
  // Stops it where it is. It never completes, so a routine that awaits it stays there.
  void Cancel() const;
  bool IsComplete() const;

  int Id() const;
  // An empty handle, on which every call does nothing, if that tween has ended.
  static Tween WithId(int id);

 private:
  std::shared_ptr<TweenState> state;
};

// Positions are local. A marker stands for its own local position.
Tween Move(Ref<Object> object, Vec2 to, float seconds);
Tween MoveX(Ref<Object> object, float to, float seconds);
Tween MoveY(Ref<Object> object, float to, float seconds);
Tween Move(Ref<Object> object, Ref<Object> marker, float seconds);
Tween MoveX(Ref<Object> object, Ref<Object> marker, float seconds);
Tween MoveY(Ref<Object> object, Ref<Object> marker, float seconds);
Tween Rotate(Ref<Object> object, float toDegrees, float seconds);
Tween TweenValue(Ref<Object> owner, float from, float to, float seconds, std::function<void(float)> apply);

// Cancels every tween but those of objects that outlive the scene.
void CancelAllTweens();

}  // namespace nocturo

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/time/tween.h"

namespace nocturo {

// What a routine can wait for. Every wait for time lasts at least until the next frame.
struct Wait {
  Wait(std::function<bool()> isOver, bool atEndOfFrame = false)
      : isOver(std::move(isOver)), atEndOfFrame(atEndOfFrame) {}

  std::function<bool()> isOver;
  bool atEndOfFrame;
};

Wait Seconds(float seconds);      // of game time
Wait RealSeconds(float seconds);  // these pass even while the time scale is 0
Wait NextFrame();
Wait EndOfFrame();

// A timed sequence, written as a coroutine that can co_await a Wait, a Tween or another Routine. It does nothing
// until a component starts it, and ends with that component. Take its arguments by value, and make it a method
// rather than a lambda: references and captures would not outlast the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Suspend {
      explicit Suspend(bool isReady) : isReady(isReady) {}
      bool await_ready() const { return isReady; }
      void await_suspend(std::coroutine_handle<>) const {}
      void await_resume() const {}
      bool isReady;
    };
    Suspend await_transform(Wait next);
    Suspend await_transform(const Tween& tween);
    Suspend await_transform(Routine routine);

    Wait wait{nullptr};
    std::unique_ptr<Routine> inner;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine();

  // Runs on to the next wait if the present one is over.
  void Advance(bool atEndOfFrame);
  bool IsDone() const { return handle.done(); }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

struct RunningRoutine;

// Refers to a routine that a component has started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

  void Stop();
  bool IsRunning() const;

 private:
  std::weak_ptr<RunningRoutine> running;
};

}  // namespace nocturo

#pragma once

#include <cstdint>

namespace nocturo {

// Logic advances in fixed steps, whatever the display does.
inline constexpr double kStepSeconds = 1.0 / 60;

// Game time runs at the time scale; real time counts the same steps unscaled.
struct Clock {
  std::int64_t frame = 0;
  double now = 0;
  float timeScale = 1;

  float Delta() const { return static_cast<float>(kStepSeconds) * timeScale; }
  // The game time of a step, not rounded to a float, for what adds steps up and must come back to where it was.
  double Step() const { return kStepSeconds * timeScale; }
  double RealNow() const { return static_cast<double>(frame) * kStepSeconds; }
  void Advance() {
    ++frame;
    now += Step();
  }
};

Clock& Time();

// How far a time may fall short of a moment and still reach it, so that a wait of 0.3 s is 18 steps and never 19.
inline constexpr double kRounding = 1e-4;

inline bool HasReached(double time, double moment) { return time >= moment - kRounding; }

}  // namespace nocturo

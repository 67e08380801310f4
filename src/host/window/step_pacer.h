#pragma once

#include <chrono>

#include "engine/time/clock.h"

namespace nocturo {

// Deals out fixed steps as real time passes. It makes up for a slow frame, but lets a stall go.
class StepPacer {
 public:
  using Moment = std::chrono::steady_clock::time_point;

  static constexpr int kMostStepsAtOnce = 4;

  explicit StepPacer(Moment start) : next(start) {}

  int TakeSteps(Moment now) {
    int steps = 0;
    for (; next <= now && steps < kMostStepsAtOnce; next += kStep) ++steps;
    if (next <= now) next = now + kStep;
    return steps;
  }

  Moment NextStep() const { return next; }

 private:
  static constexpr auto kStep =
      std::chrono::duration_cast<Moment::duration>(std::chrono::duration<double>(kStepSeconds));

  Moment next;
};

}  // namespace nocturo

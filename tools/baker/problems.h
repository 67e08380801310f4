#pragma once

#include <exception>
#include <mutex>
#include <set>
#include <string>

namespace nocturo {

// Gathers errors from any thread, so that one run bakes all that is sound and reports all that is not.
class Problems {
 public:
  void Add(std::string message);

  // Runs the step and keeps what it throws.
  void Attempt(const auto& step) {
    try {
      step();
    } catch (const std::exception& error) {
      Add(error.what());
    }
  }

  // Throws one std::runtime_error with a line for each problem.
  void ThrowIfAny() const;

 private:
  mutable std::mutex mutex;
  std::set<std::string> messages;
};

}  // namespace nocturo

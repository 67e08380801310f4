/*
 * Keeps messages in a sorted set under a mutex, so equal ones appear once and their order does not
 * depend on thread timing.
 */
#include "baker/problems.h"

#include <fmt/format.h>

#include <stdexcept>

namespace nocturo {

void Problems::Add(std::string message) {
  const std::lock_guard lock(mutex);
  messages.insert(std::move(message));
}

void Problems::ThrowIfAny() const {
  const std::lock_guard lock(mutex);
  if (!messages.empty()) throw std::runtime_error(fmt::format("{}", fmt::join(messages, "\n")));
}

}  // namespace nocturo

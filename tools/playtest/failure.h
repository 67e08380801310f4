#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace nocturo {

// A command that cannot be carried out, or an expectation that does not hold.
class PlayFailure : public std::runtime_error {
 public:
  template <class... Args>
  explicit PlayFailure(fmt::format_string<Args...> message, Args&&... args)
      : std::runtime_error(fmt::format(message, std::forward<Args>(args)...)) {}
};

}  // namespace nocturo

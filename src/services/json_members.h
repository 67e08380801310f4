#pragma once

#include <optional>
#include <string>

#include "kit/utils/framework_utils.h"

namespace nocturo {

// The member of that name as a text, if there is one. A number is read as its text.
std::optional<std::string> FindText(const Json& object, std::string_view name);

// For settings files, in which an unreadable text counts as none.
template <class T>
std::optional<T> TryDeserialize(std::string_view json) {
  try {
    return FrameworkUtils::JsonDeserialize<T>(json);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace nocturo

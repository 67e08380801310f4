#pragma once

#include <optional>
#include <string>

#include "kit/utils/framework_utils.h"

namespace nocturo {

// The member of that name in any letter case; nothing if it is missing or null. Throws if the value is no object.
const Json* FindMember(const Json& object, std::string_view name);

// The same for a member that holds a text. A number is read as its text.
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

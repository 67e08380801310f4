#pragma once

#include <algorithm>
#include <string>

namespace nocturo {

// A flag as the log spells it.
inline std::string FlagText(bool flag) { return flag ? "True" : "False"; }

// Changes ASCII letters only, whatever the locale.
inline std::string LowerCase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return lower;
}

}  // namespace nocturo

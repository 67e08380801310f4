#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace nocturo {

// Empty unless the whole text is a number that fits the type. A whole number may be given a base.
template <class Number, class... Base>
std::optional<Number> ParseNumber(std::string_view text, Base... base) {
  Number number{};
  const char* first = text.data();
  const char* last = first + text.size();
  const auto [stop, error] = std::from_chars(first, last, number, base...);
  return error == std::errc{} && stop == last ? std::optional(number) : std::nullopt;
}

}  // namespace nocturo

#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <string_view>

#include "kit/store/crc32.h"

namespace nocturo {

// Optionals and pointers can be null; nothing else can.
template <class T>
concept Nullable = requires(const T& value) {
  *value;
  static_cast<bool>(value);
};

template <class T>
bool IsNull(const T& value) {
  if constexpr (Nullable<T>) return !value;
  return false;
}

// The same in every run and build, since stored collections keep their codes. A class supplies GetHashCode.
template <class T>
std::int32_t HashOf(const T& value) {
  if constexpr (Nullable<T>) {
    return value ? HashOf(*value) : 0;
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return static_cast<std::int32_t>(value);
  } else if constexpr (std::floating_point<T>) {
    return value == 0 ? 0 : std::bit_cast<std::int32_t>(static_cast<float>(value));  // -0 equals 0
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    return CRC32::GetCrc32(value);
  } else {
    return value.GetHashCode();
  }
}

template <class T>
bool AreEqual(const T& first, const T& second) {
  if constexpr (requires { first.Equals(second); }) {
    return first.Equals(second);
  } else {
    return first == second;
  }
}

// Decides which keys are the same. This base is the type's own equality.
template <class T>
class EqualityComparer {
 public:
  static const EqualityComparer& Default() {
    static const EqualityComparer comparer;
    return comparer;
  }

  virtual ~EqualityComparer() = default;
  virtual bool Equals(const T& stored, const T& given) const { return AreEqual(stored, given); }
  virtual std::int32_t GetHashCode(const T& value) const { return HashOf(value); }
};

}  // namespace nocturo

#pragma once

// What the kit's store holds. The fields are named as in the save file.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace nocturo {

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  bool operator==(const Vec3&) const = default;
};

template <class T>
struct UScalar {
  std::string Key;
  T Value{};
};

using UString = UScalar<std::string>;
using UFloat = UScalar<float>;
using UInteger = UScalar<int>;
using UBoolean = UScalar<bool>;

struct UVector2 {
  std::string Key;
  float ValueX = 0;
  float ValueY = 0;

  Vec2 ToVector2() const { return {ValueX, ValueY}; }
};

struct UVector3 {
  std::string Key;
  float ValueX = 0;
  float ValueY = 0;
  float ValueZ = 0;

  Vec2 ToVector2() const { return {ValueX, ValueY}; }
  Vec3 ToVector3() const { return {ValueX, ValueY, ValueZ}; }
};

// Records in the order of their arrival. Keys that differ only in the case of ASCII letters are the same key.
template <class Record>
class Pool {
 public:
  using Entry = std::pair<std::string, Record>;

  const std::vector<Entry>& Entries() const { return entries; }

  const Record* Find(std::string_view key) const {
    const auto found = std::ranges::find_if(entries, HasKey(key));
    return found == entries.end() ? nullptr : &found->second;
  }
  Record& FindOrAdd(const std::string& key) {
    const auto found = std::ranges::find_if(entries, HasKey(key));
    return found == entries.end() ? entries.emplace_back(key, Record{key}).second : found->second;
  }
  void Remove(std::string_view key) { std::erase_if(entries, HasKey(key)); }

 private:
  static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
  static auto HasKey(std::string_view key) {
    return [key](const Entry& entry) { return std::ranges::equal(entry.first, key, {}, Upper, Upper); };
  }

  std::vector<Entry> entries;
};

struct Pools {
  Pool<UString> strPool;
  Pool<UFloat> floatPool;
  Pool<UInteger> intPool;
  Pool<UBoolean> boolPool;
  Pool<UVector2> vector2Pool;
  Pool<UVector3> vector3Pool;
};

// Calls visit(name, pool) for each pool, in the order of the save file.
void ForEachPool(auto& pools, auto visit) {
  visit("strPool", pools.strPool);
  visit("floatPool", pools.floatPool);
  visit("intPool", pools.intPool);
  visit("boolPool", pools.boolPool);
  visit("vector2Pool", pools.vector2Pool);
  visit("vector3Pool", pools.vector3Pool);
}

}  // namespace nocturo

/*
 * Ties a yes-or-no record to one preferences key. A Flag holds nothing but the key, so two with
 * equal keys share one stored value.
 */
#pragma once

#include <string>

#include "engine/preferences.h"

namespace nocturo {

// One yes-or-no record of the player's progress: Flag(Const::SHOWED_GO_, id).Set().
class Flag {
 public:
  explicit Flag(std::string key) : key(std::move(key)) {}
  Flag(const std::string& prefix, const std::string& name) : key(prefix + name) {}
  Flag(const std::string& prefix, int number) : key(prefix + std::to_string(number)) {}

  const std::string& Key() const { return key; }
  int Value() const { return Prefs().GetInt(key); }
  bool IsSet() const { return Value() != 0; }

  // Set(false) stores a 0, while Delete removes the key itself.
  void Set(bool value = true) const { Prefs().SetInt(key, value ? 1 : 0); }
  void Delete() const { Prefs().DeleteKey(key); }

 private:
  std::string key;
};

}  // namespace nocturo

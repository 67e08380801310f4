#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace nocturo {

// The named languages that the game has texts for, and the current one.
struct LocalizationManager {
  std::vector<std::string> languages;
  std::string currentLanguage;

  bool HasLanguage(const std::string& name) const { return std::ranges::find(languages, name) != languages.end(); }
};

LocalizationManager& Localization();

}  // namespace nocturo

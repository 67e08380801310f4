#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace nocturo {

// The null-ended list that exec and spawn take. It points into the words.
inline std::vector<char*> ArgumentVector(std::vector<std::string>& words) {
  std::vector<char*> arguments(words.size() + 1);
  std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
  return arguments;
}

}  // namespace nocturo

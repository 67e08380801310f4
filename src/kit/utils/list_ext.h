#pragma once

#include <algorithm>
#include <random>
#include <vector>

#include "engine/engine.h"
#include "kit/errors.h"

namespace nocturo {

class ListExt {
 public:
  // Picks an element at random, and removes the first one that equals it.
  template <class T>
  static T PopRandomElement(std::vector<T>& list) {
    if (list.empty()) throw IndexOutOfRangeError();
    std::uniform_int_distribution<std::size_t> anyIndex(0, list.size() - 1);
    const auto picked = list.begin() + anyIndex(Engine::Current().random);
    T element = *picked;
    list.erase(std::find(list.begin(), picked, element));
    return element;
  }
};

}  // namespace nocturo

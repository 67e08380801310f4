#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

#include "baker/problems.h"

namespace nocturo {

// Calls `work` for every item on up to `jobs` threads. What a call throws goes to `problems`; the others go on.
template <typename Item>
void ForEachInParallel(const std::vector<Item>& items, int jobs, Problems& problems, const auto& work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::jthread> workers;
  for (int worker = 0; worker < std::max(jobs, 1); ++worker) {
    workers.emplace_back([&] {
      for (std::size_t index = next++; index < items.size(); index = next++) {
        problems.Attempt([&] { work(items[index]); });
      }
    });
  }
}

}  // namespace nocturo

#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace nocturo {

// Each way of doing one thing, by name: the fastest, the plain C++ one, and the processor's own where it has one.
template <typename Signature>
std::vector<std::pair<const char*, std::function<Signature>>> EveryWay(Signature* fastest, Signature* portable,
                                                                       Signature* own) {
  std::vector<std::pair<const char*, std::function<Signature>>> ways = {{"fastest", fastest}, {"portable", portable}};
  if (own) ways.emplace_back("the processor's own", own);
  return ways;
}

}  // namespace nocturo

#if defined(__SSE2__)
#define SSE2_WAY(way) (way)
#else
#define SSE2_WAY(way) nullptr
#endif

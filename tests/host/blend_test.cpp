#include "host/draw/blend.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace nocturo {
namespace {

// Each channel of the target keeps the share of it that the source leaves uncovered; the sum is taken as one number,
// so that a source that is not truly premultiplied carries into the next channel the same way everywhere.
Pixel Over(Pixel source, Pixel target) {
  const unsigned alpha = source >> 24;
  if (alpha == 0) return target;
  Pixel uncovered = 0;
  for (const int shift : {0, 8, 16, 24}) uncovered |= ((target >> shift & 0xff) * (256 - alpha) >> 8) << shift;
  return source + uncovered;
}

// Sources of the alphas where rounding and the special cases meet, some with more colour than alpha.
std::vector<Pixel> AwkwardSources(std::mt19937& random, int count) {
  constexpr unsigned kAlphas[] = {0, 1, 127, 128, 254, 255};
  std::vector<Pixel> pixels;
  for (int i = 0; i < count; ++i) {
    const unsigned alpha = kAlphas[random() % std::size(kAlphas)];
    const bool isPremultiplied = random() % 4 != 0;
    Pixel pixel = alpha << 24;
    for (const int shift : {0, 8, 16}) pixel |= (isPremultiplied ? random() % (alpha + 1) : random() % 256) << shift;
    pixels.push_back(pixel);
  }
  return pixels;
}

using RowBlend = std::function<void(const Pixel*, Pixel*, int)>;

TEST(Blend, EveryWayGivesTheSamePixelsAtAnyLengthAndStartAndLeavesTheRestAlone) {
  std::vector<std::pair<const char*, RowBlend>> ways = {{"BlendRow", BlendRow}, {"portable", BlendRowPortable}};
#if defined(__SSE2__)
  ways.emplace_back("SSE2", BlendRowSse2);
#endif
  constexpr Pixel kGuard = 0x5a5a5a5a;
  std::mt19937 random(7);
  for (int count = 0; count <= 40; ++count) {
    for (int start = 0; start < 4; ++start) {
      const std::vector<Pixel> source = AwkwardSources(random, start + count);
      std::vector<Pixel> target(start + count + 4, kGuard);
      for (int x = start; x < start + count; ++x) target[x] = random();
      std::vector<Pixel> expected = target;
      for (int x = start; x < start + count; ++x) expected[x] = Over(source[x], target[x]);
      for (const auto& [name, blend] : ways) {
        std::vector<Pixel> blended = target;
        blend(source.data() + start, blended.data() + start, count);
        ASSERT_EQ(blended, expected) << name << ": " << count << " pixels from " << start;
      }
    }
  }
}

}  // namespace
}  // namespace nocturo

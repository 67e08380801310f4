#include "host/draw/blend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "support/every_way.h"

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

// Sources of the alphas where rounding and the special cases meet, some with more colour than alpha. An alpha holds for
// a few pixels, so that some stretches are wholly opaque or wholly clear.
std::vector<Pixel> AwkwardSources(std::mt19937& random, int count) {
  constexpr unsigned kAlphas[] = {0, 1, 127, 128, 254, 255};
  std::vector<Pixel> pixels;
  unsigned alpha = 0;
  for (int i = 0; i < count; ++i) {
    if (random() % 4 == 0) alpha = kAlphas[random() % std::size(kAlphas)];
    const bool isPremultiplied = random() % 4 != 0;
    Pixel pixel = alpha << 24;
    for (const int shift : {0, 8, 16}) pixel |= (isPremultiplied ? random() % (alpha + 1) : random() % 256) << shift;
    pixels.push_back(pixel);
  }
  return pixels;
}

TEST(Blend, EveryWayGivesTheSamePixelsAtAnyLengthAndStartAndLeavesTheRestAlone) {
  const auto ways = EveryWay(BlendRow, BlendRowPortable, SSE2_WAY(BlendRowSse2));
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

TEST(Blend, EveryWayOfFilteringWeighsEachChannelAcrossAndThenDown) {
  const auto ways = EveryWay(FilteredAt, FilteredAtPortable, SSE2_WAY(FilteredAtSse2));
  const auto mixed = [](unsigned from, unsigned to, unsigned weight) {
    return (from * (256 - weight) + to * weight) / 256;
  };
  constexpr unsigned kWeights[] = {0, 1, 127, 128, 255};
  std::mt19937 random(5);
  for (int block = 0; block < 200; ++block) {
    // Two rows of three texels, the third beyond the filter's reach: flat, flat but for the lower right, two rows
    // alike, or any.
    std::vector<Pixel> texels(6);
    for (Pixel& texel : texels) texel = random();
    if (block % 4 < 2) std::fill(texels.begin(), texels.begin() + 4, texels[0]);
    if (block % 4 == 2) std::copy_n(texels.begin(), 2, texels.begin() + 3);
    for (const unsigned across : kWeights) {
      for (const unsigned down : kWeights) {
        Pixel expected = 0;
        for (const int shift : {0, 8, 16, 24}) {
          const auto channel = [&](int texel) { return texels[texel] >> shift & 0xff; };
          expected |= mixed(mixed(channel(0), channel(1), across), mixed(channel(3), channel(4), across), down)
                      << shift;
        }
        for (const auto& [name, filter] : ways) {
          ASSERT_EQ(filter(texels.data(), 3, across, down), expected) << name << " at " << across << " " << down;
        }
      }
    }
  }
}

TEST(Blend, EveryWayOfMarkingFlatTexelsFindsThoseAlikeWithTheirNeighboursAndNoMore) {
  const auto ways = EveryWay(MarkFlatRow, MarkFlatRowPortable, SSE2_WAY(MarkFlatRowSse2));
  constexpr std::uint64_t kGuard = 0x5a5a5a5a5a5a5a5a;
  std::mt19937 random(3);
  // Stretches of one colour in each row, which the other row mostly shares, across more than one word.
  for (int columns = 0; columns <= 140; columns += 7) {
    std::vector<Pixel> upper(columns + 1);
    std::vector<Pixel> lower(columns + 1);
    Pixel colour = 0;
    for (int column = 0; column <= columns; ++column) {
      if (random() % 5 == 0) colour = random() % 3;
      upper[column] = colour;
      lower[column] = random() % 9 == 0 ? colour + 1 : colour;
    }
    std::vector<std::uint64_t> expected((columns + 63) / 64 + 1, kGuard);
    std::fill_n(expected.begin(), (columns + 63) / 64, 0);
    for (int column = 0; column < columns; ++column) {
      const bool isFlat =
          upper[column] == upper[column + 1] && upper[column] == lower[column] && upper[column] == lower[column + 1];
      expected[column / 64] |= std::uint64_t{isFlat} << column % 64;
    }
    for (const auto& [name, mark] : ways) {
      std::vector<std::uint64_t> bits(expected.size(), kGuard);
      mark(upper.data(), lower.data(), columns, bits.data());
      ASSERT_EQ(bits, expected) << name << ": " << columns << " columns";
    }
  }
}

// Straight colours become premultiplied ones, to within the rounding; a clear pixel is all zero and an opaque one keeps
// its colours exactly, as the drawing relies on.
TEST(Blend, EveryWayOfReadingABitmapGivesTheSamePixelsWeighedByAlpha) {
  const auto ways = EveryWay(ToPixels, ToPixelsPortable, SSE2_WAY(ToPixelsSse2));
  constexpr Pixel kGuard = 0x5a5a5a5a;
  constexpr unsigned kAlphas[] = {0, 1, 127, 128, 254, 255};
  std::mt19937 random(13);
  for (int count = 0; count <= 13; ++count) {
    std::vector<std::uint8_t> bytes;
    for (int x = 0; x < count; ++x) {
      for (int colour = 0; colour < 3; ++colour) bytes.push_back(static_cast<std::uint8_t>(random()));
      bytes.push_back(static_cast<std::uint8_t>(kAlphas[random() % std::size(kAlphas)]));
    }
    std::vector<Pixel> first;
    for (const auto& [name, read] : ways) {
      std::vector<Pixel> pixels(count + 1, kGuard);
      read(bytes.data(), count, pixels.data());
      ASSERT_EQ(pixels[count], kGuard) << name << ": " << count << " pixels";
      for (int x = 0; x < count; ++x) {
        const unsigned alpha = bytes[4 * x + 3];
        ASSERT_EQ(pixels[x] >> 24, alpha) << name;
        for (const int colour : {0, 1, 2}) {
          const int shift = 16 - 8 * colour;  // red lands in the third byte, blue in the first
          const int wanted = bytes[4 * x + colour] * static_cast<int>(alpha) / 255;
          const int apart = std::abs(static_cast<int>(pixels[x] >> shift & 0xff) - wanted);
          ASSERT_LE(apart, alpha == 0 || alpha == 255 ? 0 : 1) << name << ": pixel " << x << " of " << count;
        }
      }
      if (first.empty()) first = pixels;
      ASSERT_EQ(pixels, first) << name << ": " << count << " pixels";
    }
  }
}

TEST(Blend, EveryWayOfTintingGivesEachChannelItsShareAndLeavesTheRestAlone) {
  const auto ways = EveryWay(TintRow, TintRowPortable, SSE2_WAY(TintRowSse2));
  constexpr Pixel kGuard = 0x5a5a5a5a;
  // Each channel of a tint where the rounding turns: none, one step, half, all but one step, all.
  constexpr Pixel kTints[] = {0xffffffff, 0x00000000, 0x80808080, 0xff0180fe, 0x7f00ff01, 0xfe7f8001};
  std::mt19937 random(11);
  for (const Pixel tint : kTints) {
    for (int count = 0; count <= 13; ++count) {
      std::vector<Pixel> row(count + 2, kGuard);
      for (int x = 1; x <= count; ++x) row[x] = x % 5 == 0 ? 0xffffffff : x % 7 == 0 ? 0 : random();
      std::vector<Pixel> expected = row;
      for (int x = 1; x <= count; ++x) {
        Pixel product = 0;
        for (const int shift : {0, 8, 16, 24}) {
          const unsigned share = (row[x] >> shift & 0xff) * ((tint >> shift & 0xff) + 1) / 256;
          product |= share << shift;
        }
        expected[x] = product;
      }
      for (const auto& [name, tintRow] : ways) {
        std::vector<Pixel> tinted = row;
        tintRow(tinted.data() + 1, count, tint);
        ASSERT_EQ(tinted, expected) << name << ": " << count << " pixels by " << std::hex << tint;
      }
    }
  }
}

}  // namespace
}  // namespace nocturo

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/draw/pixmap.h"

namespace nocturo {

// What pixels are made of: filtered texels, tints, and blends. Where the processor has instructions that do it faster,
// a way in them stands beside the plain C++ one, and gives the same pixels.

// Whether four neighbouring texels are one colour, which any weighing of them gives back.
inline bool AreAlike(Pixel upperLeft, Pixel upperRight, Pixel lowerLeft, Pixel lowerRight) {
  return ((upperLeft ^ upperRight) | (upperLeft ^ lowerLeft) | (upperLeft ^ lowerRight)) == 0;
}

// Four neighbouring texels, weighed across and then down: a weight of 0 is all the first, one of 256 all the second.
inline Pixel Filtered(Pixel upperLeft, Pixel upperRight, Pixel lowerLeft, Pixel lowerRight, unsigned across,
                      unsigned down) {
  // Most of a cartoon is flat colour.
  if (AreAlike(upperLeft, upperRight, lowerLeft, lowerRight)) return upperLeft;
  return Narrow(
      Mix(Mix(Widen(upperLeft), Widen(upperRight), across), Mix(Widen(lowerLeft), Widen(lowerRight), across), down));
}

// Filtered, for the texel at `upperLeft`, the one after it, and the two `stride` texels on. FilteredAt is the fastest
// of these, which give the same pixels.
inline Pixel FilteredAtPortable(const Pixel* upperLeft, std::ptrdiff_t stride, unsigned across, unsigned down) {
  return Filtered(upperLeft[0], upperLeft[1], upperLeft[stride], upperLeft[stride + 1], across, down);
}
#if defined(__SSE2__)
// Each channel of a left texel beside its right, so that one multiplication and sum weighs a pair across; then each
// channel of the upper row beside the lower's. Every product and sum is whole in 16 or 32 bits, as in Filtered.
inline Pixel FilteredAtSse2(const Pixel* upperLeft, std::ptrdiff_t stride, unsigned across, unsigned down) {
  std::uint64_t upper;
  std::uint64_t lower;
  std::memcpy(&upper, upperLeft, sizeof upper);
  std::memcpy(&lower, upperLeft + stride, sizeof lower);
  if (upper == lower && static_cast<Pixel>(upper) == static_cast<Pixel>(upper >> 32)) return static_cast<Pixel>(upper);
  const __m128i zero = _mm_setzero_si128();
  // Upper left, lower left, upper right, lower right.
  const __m128i texels =
      _mm_shuffle_epi32(_mm_set_epi64x(static_cast<long long>(lower), static_cast<long long>(upper)), 0b11'01'10'00);
  const __m128i pairs = _mm_unpacklo_epi8(texels, _mm_srli_si128(texels, 8));
  const __m128i acrossWeights = _mm_set1_epi32(static_cast<int>(across << 16 | (kFullWeight - across)));
  const __m128i above = _mm_srli_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(pairs, zero), acrossWeights), 8);
  const __m128i beneath = _mm_srli_epi32(_mm_madd_epi16(_mm_unpackhi_epi8(pairs, zero), acrossWeights), 8);
  const __m128i downWeights = _mm_set1_epi32(static_cast<int>(down << 16 | (kFullWeight - down)));
  const __m128i mixed =
      _mm_srli_epi32(_mm_madd_epi16(_mm_or_si128(above, _mm_slli_epi32(beneath, 16)), downWeights), 8);
  return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(mixed, zero), zero)));
}
#endif
inline Pixel FilteredAt(const Pixel* upperLeft, std::ptrdiff_t stride, unsigned across, unsigned down) {
#if defined(__SSE2__)
  return FilteredAtSse2(upperLeft, stride, across, down);
#else
  return FilteredAtPortable(upperLeft, stride, across, down);
#endif
}

// A pixel with each channel weighed by the tint's own: one of 255 keeps it, one of 0 clears it.
inline Pixel Tinted(Pixel pixel, Pixel tint) {
  if (tint == 0xffffffff || pixel == 0) return pixel;
  Pixel product = 0;
  for (const int shift : {0, 8, 16, 24})
    product |= ((pixel >> shift & 0xff) * ((tint >> shift & 0xff) + 1) >> 8) << shift;
  return product;
}

// Rows of pixels, several at a time. Source and target never overlap.

// Lays each source pixel, premultiplied, over the target's: a clear one leaves the target as it was.
void BlendRow(const Pixel* source, Pixel* target, int count);
void FillRow(Pixel* target, int count, Pixel pixel);
// Tinted, for each pixel of a row.
void TintRow(Pixel* row, int count, Pixel tint);

// From a bitmap's bytes, four to a pixel, red first and not premultiplied.
void ToPixels(const std::uint8_t* bytes, std::size_t count, Pixel* pixels);
// Sets the bit of each of `columns` columns of a pair of rows, in words of 64 from the first, where that texel, the
// one after it and the two below them are alike, as AreAlike tells, and clears it elsewhere.
void MarkFlatRow(const Pixel* upper, const Pixel* lower, int columns, std::uint64_t* bits);

// BlendRow, TintRow, ToPixels and MarkFlatRow are the fastest of these.
void BlendRowPortable(const Pixel* source, Pixel* target, int count);
void TintRowPortable(Pixel* row, int count, Pixel tint);
void ToPixelsPortable(const std::uint8_t* bytes, std::size_t count, Pixel* pixels);
void MarkFlatRowPortable(const Pixel* upper, const Pixel* lower, int columns, std::uint64_t* bits);
#if defined(__SSE2__)
void BlendRowSse2(const Pixel* source, Pixel* target, int count);
void TintRowSse2(Pixel* row, int count, Pixel tint);
void ToPixelsSse2(const std::uint8_t* bytes, std::size_t count, Pixel* pixels);
void MarkFlatRowSse2(const Pixel* upper, const Pixel* lower, int columns, std::uint64_t* bits);
#endif

}  // namespace nocturo

#include "host/draw/blend.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nocturo {
namespace {

// Red with blue and green with alpha are each weighed by one 32-bit multiplication, which every vector unit has.
inline Pixel Over(Pixel source, Pixel target) {
  const Pixel alpha = source >> 24;
  const Pixel weight = kFullWeight - alpha;
  const Pixel redBlue = ((target & 0x00ff00ff) * weight >> 8) & 0x00ff00ff;
  const Pixel greenAlpha = ((target >> 8 & 0x00ff00ff) * weight) & 0xff00ff00;
  return alpha == 0 ? target : source + (redBlue | greenAlpha);
}

inline bool IsFlat(const Pixel* upper, const Pixel* lower, int column) {
  return AreAlike(upper[column], upper[column + 1], lower[column], lower[column + 1]);
}

}  // namespace

void MarkFlatRowPortable(const Pixel* upper, const Pixel* lower, int columns, std::uint64_t* bits) {
  for (int first = 0; first < columns; first += 64) {
    std::uint64_t word = 0;
    for (int column = first; column < std::min(first + 64, columns); ++column)
      word |= std::uint64_t{IsFlat(upper, lower, column)} << (column - first);
    bits[first / 64] = word;
  }
}

void TintRowPortable(Pixel* row, int count, Pixel tint) {
  for (int x = 0; x < count; ++x) row[x] = Tinted(row[x], tint);
}

void BlendRowPortable(const Pixel* __restrict source, Pixel* __restrict target, int count) {
  for (int x = 0; x < count; ++x) target[x] = Over(source[x], target[x]);
}

void ToPixelsPortable(const std::uint8_t* bytes, std::size_t count, Pixel* pixels) {
  for (std::size_t i = 0; i < count; ++i) {
    Pixel straight = 0;
    std::memcpy(&straight, bytes + sizeof(Pixel) * i, sizeof straight);
    pixels[i] = Premultiplied(SwapRedAndBlue(straight));
  }
}

#if defined(__SSE2__)
// Four pixels at a time, each channel widened to 16 bits, where the product of a channel and a weight still fits.
void BlendRowSse2(const Pixel* __restrict source, Pixel* __restrict target, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i fullWeight = _mm_set1_epi32(kFullWeight);
  constexpr int kFirstLaneTwice = 0b10'10'00'00;  // 16-bit lanes 0 0 2 2 of each half
  int x = 0;
  const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000));
  for (; x + 4 <= count; x += 4) {
    const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
    // Most of a picture is wholly opaque or wholly clear, four pixels at a time.
    const int isOpaque = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(above, opaque), opaque));
    if (isOpaque == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x), above);
      continue;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(above, zero)) == 0xffff) continue;
    const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(target + x));
    const __m128i alpha = _mm_srli_epi32(above, 24);
    const __m128i weight = _mm_sub_epi32(fullWeight, alpha);
    __m128i lowWeights = _mm_shufflelo_epi16(weight, kFirstLaneTwice);
    lowWeights = _mm_unpacklo_epi16(lowWeights, lowWeights);
    __m128i highWeights = _mm_shufflehi_epi16(weight, kFirstLaneTwice);
    highWeights = _mm_unpackhi_epi16(highWeights, highWeights);
    const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(below, zero), lowWeights), 8);
    const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(below, zero), highWeights), 8);
    const __m128i blended = _mm_add_epi32(above, _mm_packus_epi16(low, high));
    const __m128i isClear = _mm_cmpeq_epi32(alpha, zero);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(target + x),
                     _mm_or_si128(_mm_and_si128(isClear, below), _mm_andnot_si128(isClear, blended)));
  }
  for (; x < count; ++x) target[x] = Over(source[x], target[x]);
}

// Four pixels at a time, as two halves of two pixels whose channels are widened to 16 bits beside the tint's.
void TintRowSse2(Pixel* row, int count, Pixel tint) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i tints = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
  const __m128i weights = _mm_add_epi16(tints, _mm_set1_epi16(1));
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pixels, zero), weights), 8);
    const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pixels, zero), weights), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(low, high));
  }
  for (; x < count; ++x) row[x] = Tinted(row[x], tint);
}

// Four pixels at a time, each channel widened to 16 bits: red and blue change places, and every colour is weighed by
// alpha + 1 and shifted down, which is Premultiplied's sum for every alpha, 0 and 255 too.
void ToPixelsSse2(const std::uint8_t* bytes, std::size_t count, Pixel* pixels) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi16(1);
  const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000));
  constexpr int kBlueGreenRedAlpha = 0b11'00'01'10;
  constexpr int kAlphaEverywhere = 0b11'11'11'11;
  const auto ours = [](__m128i channels) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, kBlueGreenRedAlpha), kBlueGreenRedAlpha);
  };
  const auto weights = [&](__m128i channels) {
    return _mm_add_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(channels, kAlphaEverywhere), kAlphaEverywhere), one);
  };
  std::size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i straight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + sizeof(Pixel) * i));
    const __m128i low = ours(_mm_unpacklo_epi8(straight, zero));
    const __m128i high = ours(_mm_unpackhi_epi8(straight, zero));
    const __m128i weighed = _mm_packus_epi16(_mm_srli_epi16(_mm_mullo_epi16(low, weights(low)), 8),
                                             _mm_srli_epi16(_mm_mullo_epi16(high, weights(high)), 8));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i),
                     _mm_or_si128(_mm_andnot_si128(alpha, weighed), _mm_and_si128(alpha, straight)));
  }
  ToPixelsPortable(bytes + sizeof(Pixel) * i, count - i, pixels + i);
}

// Four columns at a time, each compared whole with its neighbours.
void MarkFlatRowSse2(const Pixel* upper, const Pixel* lower, int columns, std::uint64_t* bits) {
  const auto load = [](const Pixel* at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at)); };
  for (int first = 0; first < columns; first += 64) {
    const int end = std::min(first + 64, columns);
    std::uint64_t word = 0;
    int column = first;
    for (; column + 4 <= end; column += 4) {
      const __m128i texels = load(upper + column);
      const __m128i alike = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi32(texels, load(upper + column + 1)),
                                                        _mm_cmpeq_epi32(texels, load(lower + column))),
                                          _mm_cmpeq_epi32(texels, load(lower + column + 1)));
      word |= static_cast<std::uint64_t>(_mm_movemask_ps(_mm_castsi128_ps(alike))) << (column - first);
    }
    for (; column < end; ++column) word |= std::uint64_t{IsFlat(upper, lower, column)} << (column - first);
    bits[first / 64] = word;
  }
}
#endif

void BlendRow(const Pixel* source, Pixel* target, int count) {
#if defined(__SSE2__)
  BlendRowSse2(source, target, count);
#else
  BlendRowPortable(source, target, count);
#endif
}

void TintRow(Pixel* row, int count, Pixel tint) {
#if defined(__SSE2__)
  TintRowSse2(row, count, tint);
#else
  TintRowPortable(row, count, tint);
#endif
}

void ToPixels(const std::uint8_t* bytes, std::size_t count, Pixel* pixels) {
#if defined(__SSE2__)
  ToPixelsSse2(bytes, count, pixels);
#else
  ToPixelsPortable(bytes, count, pixels);
#endif
}

void MarkFlatRow(const Pixel* upper, const Pixel* lower, int columns, std::uint64_t* bits) {
#if defined(__SSE2__)
  MarkFlatRowSse2(upper, lower, columns, bits);
#else
  MarkFlatRowPortable(upper, lower, columns, bits);
#endif
}

void FillRow(Pixel* __restrict target, int count, Pixel pixel) {
  if (count <= 0) return;
  if constexpr (sizeof(wchar_t) == sizeof(Pixel)) {
    // The C library's fill of units of this size runs two to four times as fast as the loop that the compiler makes,
    // for short rows and long ones alike.
    std::wmemset(reinterpret_cast<wchar_t*>(target), static_cast<wchar_t>(pixel), count);
  } else {
    std::fill_n(target, count, pixel);
  }
}

}  // namespace nocturo

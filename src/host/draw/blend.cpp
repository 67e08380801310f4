#include "host/draw/blend.h"

#include <algorithm>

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

}  // namespace

void TintRowPortable(Pixel* row, int count, Pixel tint) {
  for (int x = 0; x < count; ++x) row[x] = Tinted(row[x], tint);
}

void BlendRowPortable(const Pixel* __restrict source, Pixel* __restrict target, int count) {
  for (int x = 0; x < count; ++x) target[x] = Over(source[x], target[x]);
}

#if defined(__SSE2__)
// Four pixels at a time, each channel widened to 16 bits, where the product of a channel and a weight still fits.
void BlendRowSse2(const Pixel* __restrict source, Pixel* __restrict target, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i fullWeight = _mm_set1_epi32(kFullWeight);
  constexpr int kFirstLaneTwice = 0b10'10'00'00;  // 16-bit lanes 0 0 2 2 of each half
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i above = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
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

void FillRow(Pixel* __restrict target, int count, Pixel pixel) { std::fill_n(target, count, pixel); }

}  // namespace nocturo

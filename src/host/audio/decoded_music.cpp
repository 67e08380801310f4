#include "host/audio/decoded_music.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nocturo {
namespace {

constexpr std::size_t kPiece = 8192;  // frames; between two, the thread looks whether it is to stop
constexpr std::size_t kDecodedFirst = kSampleRate / 2;
// Once fewer frames than the least are decoded beyond the furthest read, the thread decodes until there are the most:
// a few times a minute, so that its code and tables come into the caches seldom.
constexpr std::size_t kLeastAhead = std::size_t{4} * kSampleRate;
constexpr std::size_t kMostAhead = std::size_t{12} * kSampleRate;
// How often a thread that is far enough ahead looks again.
constexpr std::chrono::milliseconds kLookAgain{500};
constexpr float kFullScale = 32767;

// As the processor's own minimum and maximum do it, so that the two ways agree on what is not a number.
std::int16_t ToSample(float value) {
  const float above = value > -1.0f ? value : -1.0f;
  const float within = above < 1.0f ? above : 1.0f;
  return static_cast<std::int16_t>(std::lrint(within * kFullScale));
}

}  // namespace

void ToFrames16Portable(const float* left, const float* right, std::size_t count, Frame16* frames) {
  for (std::size_t i = 0; i < count; ++i) frames[i] = {ToSample(left[i]), ToSample(right[i])};
}

#if defined(__SSE2__)
// Eight frames at a time. The conversion rounds as lrint does, to the nearest and halves to even.
void ToFrames16Sse2(const float* left, const float* right, std::size_t count, Frame16* frames) {
  const __m128 below = _mm_set1_ps(-1.0f);
  const __m128 above = _mm_set1_ps(1.0f);
  const __m128 scale = _mm_set1_ps(kFullScale);
  const auto steps = [&](const float* samples) {
    const __m128 within = _mm_min_ps(_mm_max_ps(_mm_loadu_ps(samples), below), above);
    return _mm_cvtps_epi32(_mm_mul_ps(within, scale));
  };
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m128i lefts = _mm_packs_epi32(steps(left + i), steps(left + i + 4));
    const __m128i rights = _mm_packs_epi32(steps(right + i), steps(right + i + 4));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(frames + i), _mm_unpacklo_epi16(lefts, rights));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(frames + i + 4), _mm_unpackhi_epi16(lefts, rights));
  }
  ToFrames16Portable(left + i, right + i, count - i, frames + i);
}
#endif

void ToFrames16(const float* left, const float* right, std::size_t count, Frame16* frames) {
#if defined(__SSE2__)
  ToFrames16Sse2(left, right, count, frames);
#else
  ToFrames16Portable(left, right, count, frames);
#endif
}

DecodedMusic::DecodedMusic(const std::filesystem::path& file)
    : stream(file), length(stream.Length()), frames(std::make_unique_for_overwrite<Frame16[]>(length)) {
  bool goesOn = true;
  while (goesOn && decoded < kDecodedFirst) goesOn = DecodePiece();
  if (goesOn) {
    decoding = std::jthread([this](const std::stop_token& stop) { DecodeRest(stop); });
  } else {
    isComplete = true;
  }
}

bool DecodedMusic::DecodePiece() {
  std::size_t filled = decoded.load(std::memory_order_relaxed);
  const std::size_t end = std::min(filled + kPiece, length);
  while (filled < end) {
    const OggStream::Channels read = stream.ReadChannels(end - filled);
    if (read.count == 0) break;
    ToFrames16(read.left, read.right, read.count, frames.get() + filled);
    filled += read.count;
  }
  decoded.store(filled, std::memory_order_release);
  return filled == end && filled < length;
}

void DecodedMusic::DecodeRest(const std::stop_token& stop) {
  std::unique_lock lock(waiting);
  bool goesOn = true;
  while (goesOn && !stop.stop_requested()) {
    // Only a stop wakes it early; the reader does not wait for it.
    if (!pause.wait_for(lock, stop, kLookAgain, [&] { return !IsAhead(kLeastAhead); })) continue;
    while (goesOn && !stop.stop_requested() && !IsAhead(kMostAhead)) goesOn = DecodePiece();
  }
  isComplete.store(true, std::memory_order_release);
}

bool DecodedMusic::IsAhead(std::size_t frames) const {
  return decoded.load(std::memory_order_relaxed) >= furthestRead.load(std::memory_order_relaxed) + frames;
}

std::size_t DecodedMusic::Read(std::size_t position, std::span<AudioFrame> out) const {
  if (position > furthestRead.load(std::memory_order_relaxed)) furthestRead.store(position, std::memory_order_relaxed);
  const std::size_t end = decoded.load(std::memory_order_acquire);
  const std::size_t count = position < end ? std::min(out.size(), end - position) : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Frame16& frame = frames[position + i];
    out[i] = {static_cast<float>(frame.left) / kFullScale, static_cast<float>(frame.right) / kFullScale};
  }
  return count;
}

bool DecodedMusic::EndsBy(std::size_t position) const {
  // The count that the decoding ends with is stored before it says that it is complete.
  return isComplete.load(std::memory_order_acquire) && position >= decoded.load(std::memory_order_acquire);
}

}  // namespace nocturo

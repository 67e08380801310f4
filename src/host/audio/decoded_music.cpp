#include "host/audio/decoded_music.h"

#include <algorithm>
#include <cmath>

namespace nocturo {
namespace {

constexpr std::size_t kPiece = 8192;  // frames; between two, the thread looks whether it is to stop
constexpr std::size_t kDecodedFirst = kSampleRate / 2;
constexpr float kFullScale = 32767;

std::int16_t ToSample(float value) {
  return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * kFullScale));
}

}  // namespace

DecodedMusic::DecodedMusic(const std::filesystem::path& file)
    : stream(file), length(stream.Length()), frames(std::make_unique_for_overwrite<Frame[]>(length)) {
  bool goesOn = true;
  while (goesOn && decoded < kDecodedFirst) goesOn = DecodePiece();
  if (goesOn) {
    decoding = std::jthread([this](const std::stop_token& stop) { DecodeRest(stop); });
  } else {
    isComplete = true;
  }
}

bool DecodedMusic::DecodePiece() {
  const std::size_t start = decoded.load(std::memory_order_relaxed);
  scratch.resize(std::min(kPiece, length - start));
  const std::size_t filled = stream.Read(scratch);
  for (std::size_t i = 0; i < filled; ++i) frames[start + i] = {ToSample(scratch[i].left), ToSample(scratch[i].right)};
  decoded.store(start + filled, std::memory_order_release);
  return filled == scratch.size() && start + filled < length;
}

void DecodedMusic::DecodeRest(const std::stop_token& stop) {
  while (!stop.stop_requested() && DecodePiece()) {
  }
  isComplete.store(true, std::memory_order_release);
}

std::size_t DecodedMusic::Read(std::size_t position, std::span<AudioFrame> out) const {
  const std::size_t end = decoded.load(std::memory_order_acquire);
  const std::size_t count = position < end ? std::min(out.size(), end - position) : 0;
  for (std::size_t i = 0; i < count; ++i) {
    const Frame& frame = frames[position + i];
    out[i] = {static_cast<float>(frame.left) / kFullScale, static_cast<float>(frame.right) / kFullScale};
  }
  return count;
}

bool DecodedMusic::EndsBy(std::size_t position) const {
  // The count that the decoding ends with is stored before it says that it is complete.
  return isComplete.load(std::memory_order_acquire) && position >= decoded.load(std::memory_order_acquire);
}

}  // namespace nocturo

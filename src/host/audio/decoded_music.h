#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "host/audio/ogg_stream.h"

namespace nocturo {

// A frame of music as it is kept: each channel in steps of 1/32767 of full scale.
struct Frame16 {
  std::int16_t left;
  std::int16_t right;
};

// Frames of the channels, each sample held to full scale and rounded to the nearest step, halves to even; anything
// that is not a number is taken as far below. ToFrames16 is the fastest of these, which give the same frames.
void ToFrames16(const float* left, const float* right, std::size_t count, Frame16* frames);
void ToFrames16Portable(const float* left, const float* right, std::size_t count, Frame16* frames);
#if defined(__SSE2__)
void ToFrames16Sse2(const float* left, const float* right, std::size_t count, Frame16* frames);
#endif

// A piece of music, decoded by a thread of its own into frames that are kept for as long as it plays. The sound
// device's thread then only copies frames, and music that goes round is not decoded again. Its first half second is
// decoded before it is given out, so it starts at once; the rest is kept between four and twelve seconds ahead of the
// furthest frame read, so that a piece left before its end is not decoded whole, and one that starts costs little
// more than one that plays on. The frames are kept at 16 bits, finer than the music's own coding, which halves what a
// long piece holds.
class DecodedMusic {
 public:
  // Throws std::runtime_error for a file that cannot be played.
  explicit DecodedMusic(const std::filesystem::path& file);

  // Fills the frames from the position on, as far as they are decoded, and answers how many it filled.
  std::size_t Read(std::size_t position, std::span<AudioFrame> frames) const;
  // Whether there are no frames from the position on; not so where they are still to be decoded.
  bool EndsBy(std::size_t position) const;

 private:
  // Answers whether the music goes on beyond it.
  bool DecodePiece();
  void DecodeRest(const std::stop_token& stop);
  // Whether at least so many frames are decoded beyond the furthest read.
  bool IsAhead(std::size_t frames) const;

  OggStream stream;
  std::size_t length;
  std::unique_ptr<Frame16[]> frames;
  std::atomic<std::size_t> decoded = 0;
  std::atomic<bool> isComplete = false;
  mutable std::atomic<std::size_t> furthestRead = 0;  // written by the reading thread alone
  std::mutex waiting;                                 // the decoding thread's own, for the wait
  std::condition_variable_any pause;
  std::jthread decoding;  // last, so that it has stopped before the rest goes
};

}  // namespace nocturo

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace nocturo {

inline constexpr int kSampleRate = 44100;

// Sound in memory, as interleaved samples, with the steps that turn layers into a finished clip.
class Waveform {
 public:
  explicit Waveform(int channels, std::string_view floatBytes = {});

  std::string_view Bytes() const;
  float Peak() const;

  // Adds a layer that starts at a time, scaled so that it peaks at `peakDb`.
  void Add(const Waveform& layer, double seconds, double peakDb);

  // Drops the silence before the sound, and ends it softly after this many seconds.
  void CutTo(double seconds);
  // Makes a loop: whatever rings on past the end is laid over the start, where it would be heard.
  void FoldTo(double seconds);

  // Brings the loudest fifth of a second to an RMS level, rounding off peaks that would pass `ceilingDb`.
  void Level(double loudnessDb, double ceilingDb);

 private:
  std::size_t SamplesIn(double seconds) const;
  double Loudness() const;

  int channels;
  std::vector<float> samples;
};

}  // namespace nocturo

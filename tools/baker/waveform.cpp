/*
 * Mixes layers of float samples, trims or loops the result and brings it to a set loudness.
 * Lengths and positions count single samples, and SamplesIn gives whole frames so that channels
 * stay aligned: half a second of stereo is 22050 frames, or 44100 samples. Add and Level divide by
 * a peak, so the caller must rule out silence first.
 */
#include "baker/waveform.h"

#include <algorithm>
#include <cmath>

namespace nocturo {

namespace {

constexpr double kLoudnessWindow = 0.2;
constexpr double kSilenceDb = -40;
constexpr double kFadeInSeconds = 0.001;
constexpr double kFadeOutShare = 0.2;
constexpr double kLongestFadeOut = 0.5;
// How far past the ceiling a peak may be pushed before rounding. Beyond it a click would lose its snap.
constexpr double kMostOvershoot = 2;

double FromDb(double db) { return std::pow(10, db / 20); }

// Leaves the lower half of the range as it is, and bends the rest towards the ceiling.
double RoundOff(double sample, double ceiling) {
  // With a ceiling of 0.6 the knee is 0.3, and a sample of 0.9 becomes 0.3 + 0.3 * tanh(2), about
  // 0.589. As tanh stays within 1, the result cannot pass the ceiling, and the curve leaves the
  // knee with slope 1, so there is no corner.
  const double knee = ceiling / 2;
  const double excess = std::abs(sample) - knee;
  return excess <= 0 ? sample : std::copysign(knee + knee * std::tanh(excess / knee), sample);
}

}  // namespace

Waveform::Waveform(int channelCount, std::string_view floatBytes)
    : channels(channelCount), samples(floatBytes.size() / sizeof(float)) {
  floatBytes.copy(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(float));
}

std::string_view Waveform::Bytes() const {
  return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)};
}

float Waveform::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

void Waveform::Add(const Waveform& layer, double seconds, double peakDb) {
  const double gain = FromDb(peakDb) / layer.Peak();
  const std::size_t start = SamplesIn(seconds);
  // New room is filled with zeros, and the mix never shrinks here.
  samples.resize(std::max(samples.size(), start + layer.samples.size()));
  for (std::size_t i = 0; i < layer.samples.size(); ++i) {
    samples[start + i] = static_cast<float>(samples[start + i] + gain * layer.samples[i]);
  }
}

void Waveform::CutTo(double seconds) {
  const double silence = Peak() * FromDb(kSilenceDb);
  const auto onset = std::ranges::find_if(samples, [&](float sample) { return std::abs(sample) > silence; });
  // Steps back to the start of a frame, or left and right would swap: an onset at index 7 in
  // stereo cuts at 6.
  samples.erase(samples.begin(), onset - (onset - samples.begin()) % channels);
  samples.resize(SamplesIn(seconds));

  const auto fadeIn = static_cast<double>(SamplesIn(kFadeInSeconds));
  // A sound of 1 second fades over its last 0.2; from 2.5 seconds on the fade stays at 0.5.
  const auto fadeOut = static_cast<double>(SamplesIn(std::min(seconds * kFadeOutShare, kLongestFadeOut)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const auto before = static_cast<double>(i);
    const auto after = static_cast<double>(samples.size() - 1 - i);
    samples[i] = static_cast<float>(samples[i] * std::min({1.0, before / fadeIn, after / fadeOut}));
  }
}

void Waveform::FoldTo(double seconds) {
  const std::size_t length = SamplesIn(seconds);
  // The remainder lets a tail longer than the loop wrap round several times.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void Waveform::Level(double loudnessDb, double ceilingDb) {
  const double ceiling = FromDb(ceilingDb);
  // Takes the smaller of the gain that reaches the loudness and the one that puts the peak at
  // twice the ceiling, so a sharp, short sound may end up quieter than asked.
  const double gain = std::min(FromDb(loudnessDb) / Loudness(), kMostOvershoot * ceiling / Peak());
  for (float& sample : samples) sample = static_cast<float>(RoundOff(sample * gain, ceiling));
}

std::size_t Waveform::SamplesIn(double seconds) const { return std::lround(seconds * kSampleRate) * channels; }

// Slides a window over the samples, adding the newest square and taking off the one that drops
// out, and keeps the greatest sum. A clip shorter than the window is averaged over its own length.
double Waveform::Loudness() const {
  const std::size_t window = SamplesIn(kLoudnessWindow);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / static_cast<double>(std::min(window, samples.size())));
}

}  // namespace nocturo

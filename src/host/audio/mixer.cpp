/*
 * Turns files into voices and sums them into the device's buffer. Play opens the sound and adds a
 * voice; the other calls only set its gain or flags, which Render acts on at its next block. There
 * a voice is read into scratch, its level moves toward the wanted gain, and the limiter works on
 * the sum. Voices that end wait in a second map until a steering call destroys them.
 */
#include "host/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/log.h"

namespace nocturo {
namespace {

// From silence to full level in 10 ms.
constexpr float kLevelStep = 100.0f / kSampleRate;

constexpr float kCeiling = 0.95f;
// After a peak, the limiter gives the level back over about a third of a second.
constexpr float kLimiterRecovery = 3.0f / kSampleRate;

}  // namespace

// A count short of the request means that the sound has ended, and AddVoice drops the voice on it.
std::size_t Mixer::Voice::ReadOnce(std::span<AudioFrame> frames) {
  if (!music) {
    const std::size_t count = std::min(frames.size(), samples->size() - position);
    std::copy_n(samples->data() + position, count, frames.data());
    position += count;
    return count;
  }
  const std::size_t count = music->Read(position, frames);
  position += count;
  if (count == frames.size() || music->EndsBy(position)) return count;
  // Music that is not decoded this far yet waits, silent, rather than skip what it has not reached.
  std::fill(frames.begin() + static_cast<std::ptrdiff_t>(count), frames.end(), AudioFrame{});
  return frames.size();
}

std::size_t Mixer::Voice::Read(std::span<AudioFrame> frames) {
  std::size_t filled = ReadOnce(frames);
  while (options.loop && filled < frames.size()) {
    position = 0;
    const std::size_t count = ReadOnce(frames.subspan(filled));
    // An empty sound would otherwise go round here forever.
    if (count == 0) break;
    filled += count;
  }
  return filled;
}

Mixer::Mixer() : Mixer([](const std::filesystem::path& file) { return std::make_shared<const DecodedMusic>(file); }) {}

VoiceId Mixer::Play(const std::filesystem::path& file, Options options) {
  Voice voice{.options = options};
  // Starts at its gain rather than at 0, so that the attack of an effect is not faded in.
  voice.level = voice.Gain();
  // The sound is opened before the lock is taken, so that decoding does not hold up Render.
  try {
    if (options.isMusic) {
      voice.music = openMusic(file);
    } else {
      voice.samples = effects.Get(file);
    }
  } catch (const std::runtime_error& error) {
    Report(error.what());
    // This id is in no map, so later calls with it change nothing.
    return ++lastId;
  }
  Steer([&] { voices.emplace(++lastId, std::move(voice)); });
  return lastId;
}

void Mixer::Steer(auto change) {
  std::map<VoiceId, Voice> gone;  // destroyed after the lock
  const std::scoped_lock lock(mutex);
  change();
  gone.swap(ended);
}

void Mixer::Change(VoiceId id, auto change) {
  Steer([&] {
    if (const auto found = voices.find(id); found != voices.end()) change(found->second);
  });
}

void Mixer::SetGain(VoiceId id, float gain) {
  Change(id, [&](Voice& voice) { voice.options.gain = gain; });
}

void Mixer::SetPaused(VoiceId id, bool paused) {
  Change(id, [&](Voice& voice) { voice.isPaused = paused; });
}

// Only marks the voice, which Render first fades to silence and then removes.
void Mixer::Stop(VoiceId id) {
  Change(id, [](Voice& voice) { voice.isStopping = true; });
}

void Mixer::SetSuspended(bool suspended) {
  Steer([&] { isSuspended = suspended; });
}

void Mixer::Render(std::span<AudioFrame> output) {
  std::ranges::fill(output, AudioFrame{});
  const std::scoped_lock lock(mutex);
  // AddVoice reads as many frames as scratch holds and compares the count with the output's size,
  // so the two must match.
  scratch.resize(output.size());
  for (auto voice = voices.begin(); voice != voices.end();) {
    const auto next = std::next(voice);
    if (!AddVoice(voice->second, output)) ended.insert(voices.extract(voice));
    voice = next;
  }
  Limit(output);
}

// Turns the whole mix down while it is too loud, which unlike cutting its peaks off leaves the waves their shape.
void Mixer::Limit(std::span<AudioFrame> output) {
  for (AudioFrame& frame : output) {
    const float peak = std::max({std::abs(frame.left), std::abs(frame.right), kCeiling});
    // A peak of 1.9 brings the gain down to 0.95 / 1.9 = 0.5 at once, while each later frame
    // closes only 3/44100 of the gap to 1. Quiet frames count as the ceiling, which gives 1 and
    // avoids a division by zero.
    limiterGain = std::min(kCeiling / peak, limiterGain + (1 - limiterGain) * kLimiterRecovery);
    frame = {frame.left * limiterGain, frame.right * limiterGain};
  }
}

bool Mixer::AddVoice(Voice& voice, std::span<AudioFrame> output) {
  const bool isHeld = voice.isPaused || voice.isStopping || isSuspended;
  // A held voice is still read until its fade reaches exactly 0. From then on a paused one keeps
  // its position, and a stopping one ends.
  if (isHeld && voice.level == 0) return !voice.isStopping;

  const float target = isHeld ? 0 : voice.Gain();
  const std::size_t count = voice.Read(scratch);
  for (std::size_t i = 0; i < count; ++i) {
    // An effect at gain 1 has level 0.5, so a stop takes it to silence in 221 frames, about 5 ms.
    voice.level = std::clamp(target, voice.level - kLevelStep, voice.level + kLevelStep);
    output[i].left += scratch[i].left * voice.level;
    output[i].right += scratch[i].right * voice.level;
  }
  return count == output.size();
}

}  // namespace nocturo

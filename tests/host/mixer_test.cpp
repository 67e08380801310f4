#include "host/audio/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <future>
#include <limits>
#include <random>
#include <thread>

#include "support/every_way.h"
#include "support/process.h"
#include "support/test_game.h"

namespace nocturo {
namespace {

constexpr std::size_t kToneFrames = kSampleRate / 5;
// The tone itself moves by at most 0.012 from one frame to the next.
constexpr float kClick = 0.03f;

// A sine of 100 Hz, as loud as music is baked.
int MakeTone(const std::filesystem::path& file, const std::string& seconds) {
  return RunProcess({"sox", "-n", "-r", "44100", "-C", "8", file, "synth", seconds, "sine", "100", "vol", "0.8"})
      .exitCode;
}

float Peak(std::span<const AudioFrame> frames) {
  float peak = 0;
  for (const AudioFrame& frame : frames) peak = std::max(peak, std::abs(frame.left));
  return peak;
}

class MixerTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(MakeTone(tone, "0.2"), 0); }

  // Renders in pieces that end in mid-wave, and answers the peak of the last.
  float Listen(int pieces) {
    Samples piece(1000);
    for (int i = 0; i < pieces; ++i) {
      mixer.Render(piece);
      heard.insert(heard.end(), piece.begin(), piece.end());
    }
    return Peak(piece);
  }

  float LargestJump() const {
    float jump = 0;
    for (std::size_t i = 1; i < heard.size(); ++i) jump = std::max(jump, std::abs(heard[i].left - heard[i - 1].left));
    return jump;
  }

  TemporaryFolder folder;
  std::filesystem::path tone = folder.Path() / "tone.ogg";
  Mixer mixer;
  Samples heard;
};

TEST_F(MixerTest, LoopsMusicWithoutAGap) {
  mixer.Play(tone, {.loop = true, .isMusic = true});
  EXPECT_NEAR(Listen(30), 0.8f, 0.03f);
  for (std::size_t i = 0; i + kToneFrames < heard.size(); ++i)
    ASSERT_NEAR(heard[i].left, heard[i + kToneFrames].left, 1e-4) << i;
}

TEST_F(MixerTest, PlaysAnEffectOnceAtHalfLevelAndLimitsAPileOfThem) {
  mixer.Play(tone, {});
  EXPECT_NEAR(Listen(2), 0.4f, 0.02f);
  EXPECT_EQ(Listen(9), 0);
  for (int i = 0; i < 8; ++i) mixer.Play(tone, {});
  const float peak = Listen(2);
  EXPECT_GT(peak, 0.9f);
  EXPECT_LT(peak, 0.96f);
}

TEST_F(MixerTest, ChangesGainPausesAndStopsWithoutAClick) {
  const VoiceId voice = mixer.Play(tone, {.loop = true, .isMusic = true});
  Listen(1);
  mixer.SetGain(voice, 0.5f);
  EXPECT_NEAR(Listen(2), 0.4f, 0.02f);
  mixer.SetPaused(voice, true);
  EXPECT_EQ(Listen(2), 0);
  mixer.SetPaused(voice, false);
  EXPECT_NEAR(Listen(2), 0.4f, 0.02f);
  mixer.Stop(voice);
  EXPECT_EQ(Listen(2), 0);
  EXPECT_LT(LargestJump(), kClick);
}

TEST_F(MixerTest, ReportsAFileThatCannotBePlayed) {
  const CapturedLog log;
  ReplaceFile(tone, "not a sound");
  mixer.Stop(mixer.Play(tone, {}));
  mixer.Play(folder.Path() / "missing.ogg", {.isMusic = true});
  EXPECT_EQ(Listen(1), 0);
  EXPECT_EQ(log.Count(".ogg"), 2);
}

// Letting a tune go joins its decoding thread and frees its frames. That is left to the game's next call, outside the
// lock, so that the sound device's thread mixes on meanwhile; a tune still waiting goes with the mixer.
TEST_F(MixerTest, LetsAnEndedTuneGoOnTheGamesSideWhileTheDeviceMixesOn) {
  using namespace std::chrono_literals;
  std::promise<void> letGo;
  const std::shared_future<void> isLetGo = letGo.get_future().share();
  std::atomic<bool> isLetting = false;
  std::atomic<int> released = 0;
  const auto slowly = [&](const std::filesystem::path& file) {
    return std::shared_ptr<const DecodedMusic>(new DecodedMusic(file), [&](const DecodedMusic* music) {
      isLetting = true;
      isLetGo.wait_for(30s);
      delete music;
      ++released;
    });
  };
  {
    Mixer slowMixer(slowly);
    const auto device = [&] {
      return std::async(std::launch::async, [&] {
        Samples piece(1000);
        for (int i = 0; i < 3; ++i) slowMixer.Render(piece);
      });
    };
    slowMixer.Stop(slowMixer.Play(tone, {.isMusic = true}));
    std::future<void> mixing = device();
    if (mixing.wait_for(2s) != std::future_status::ready) {
      letGo.set_value();
      FAIL() << "the sound device's thread let the tune go";
    }
    EXPECT_FALSE(isLetting);

    auto game = std::async(std::launch::async, [&] { slowMixer.Play(tone, {}); });
    for (int wait = 0; !isLetting && wait < 5000; ++wait) std::this_thread::sleep_for(1ms);
    mixing = device();
    EXPECT_EQ(mixing.wait_for(2s), std::future_status::ready) << "the sound device's thread waited for the tune";
    EXPECT_EQ(released, 0);
    letGo.set_value();
    game.get();
    ASSERT_TRUE(isLetting);
    EXPECT_EQ(released, 1);

    slowMixer.Stop(slowMixer.Play(tone, {.isMusic = true}));
    device().get();
  }
  EXPECT_EQ(released, 2);
}

// Music is decoded by a thread of its own, and its start before it is given out. Until it is all decoded, no frame
// short of its end is taken for the end; and what is read of it, in reads of any size, is the file's own frames.
TEST_F(MixerTest, DecodesMusicWholeAndStartsAtOnce) {
  const std::filesystem::path file = folder.Path() / "music.ogg";
  ASSERT_EQ(MakeTone(file, "3"), 0);
  OggStream whole(file);
  Samples expected(whole.Length());
  ASSERT_EQ(whole.Read(expected), 3 * kSampleRate);

  const DecodedMusic music(file);
  Samples heard(kSampleRate / 2);
  ASSERT_EQ(music.Read(0, heard), heard.size());
  const std::size_t sizes[] = {1, 333, 1024, 9000, 4000, 8191, 1, 20000};
  for (std::size_t i = 0; heard.size() < expected.size(); ++i) {
    ASSERT_FALSE(music.EndsBy(heard.size())) << heard.size();
    Samples piece(sizes[i % std::size(sizes)]);
    const std::size_t count = music.Read(heard.size(), piece);
    heard.insert(heard.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(count));
  }
  ASSERT_EQ(heard.size(), expected.size());
  for (int wait = 0; !music.EndsBy(heard.size()) && wait < 1000; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(music.EndsBy(heard.size()));
  // Kept at 16 bits, a frame is within a step of what was decoded.
  constexpr float kStep = 1.0f / 32767;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    ASSERT_NEAR(heard[i].left, expected[i].left, kStep) << i;
    ASSERT_NEAR(heard[i].right, expected[i].right, kStep) << i;
  }
}

TEST_F(MixerTest, DecodesMusicOnlyAFewSecondsAheadOfWhereItIsRead) {
  const std::filesystem::path file = folder.Path() / "music.ogg";
  ASSERT_EQ(MakeTone(file, "30"), 0);
  const DecodedMusic music(file);
  const std::size_t later = std::size_t{20} * kSampleRate;
  Samples frame(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(music.Read(later, frame), 0U);
  EXPECT_FALSE(music.EndsBy(later));
  // Reading there has asked for it.
  for (int wait = 0; music.Read(later, frame) == 0 && wait < 5000; ++wait)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(music.Read(later, frame), 1U);
}

// Rows of every length up to a few vectors, so that each way's tail is met; samples beyond full scale, halves of a
// step, and what is not a number among them.
TEST(Frames16Test, EveryWayOfKeepingMusicGivesTheSameFramesRoundedToTheNearestStep) {
  const auto ways = EveryWay(ToFrames16, ToFrames16Portable, SSE2_WAY(ToFrames16Sse2));
  constexpr float kStep = 1.0f / 32767;
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const std::vector<std::pair<float, std::int16_t>> known = {
      {0.0f, 0},           {-0.0f, 0},         {1.0f, 32767},        {-1.0f, -32767},        {1.5f, 32767},
      {-7.0f, -32767},     {kInfinity, 32767}, {-kInfinity, -32767}, {0.5f * kStep, 0},      {1.5f * kStep, 2},
      {-2.5f * kStep, -2}, {0.49f * kStep, 0}, {0.51f * kStep, 1},   {std::nanf(""), -32767}};
  std::mt19937 random(7);
  std::uniform_real_distribution<float> loudness(-1.2f, 1.2f);
  for (std::size_t count = 0; count <= 40; ++count) {
    std::vector<float> left(count);
    std::vector<float> right(count);
    for (std::size_t i = 0; i < count; ++i) {
      left[i] = (i + count) % 3 == 0 ? known[(i + count) % known.size()].first : loudness(random);
      right[i] = i % 2 == 0 ? known[(i * 5 + count) % known.size()].first : loudness(random);
    }
    std::vector<Frame16> first;
    for (const auto& [name, keep] : ways) {
      std::vector<Frame16> frames(count);
      keep(left.data(), right.data(), count, frames.data());
      for (std::size_t i = 0; i < count; ++i) {
        for (const auto& [sample, step] : {std::pair{left[i], frames[i].left}, std::pair{right[i], frames[i].right}}) {
          const auto expected = std::ranges::find_if(known, [&](const auto& pair) {
            return std::bit_cast<std::uint32_t>(pair.first) == std::bit_cast<std::uint32_t>(sample);
          });
          if (expected != known.end()) {
            EXPECT_EQ(step, expected->second) << name << ": " << sample;
          } else {
            EXPECT_NEAR(step * kStep, std::clamp(sample, -1.0f, 1.0f), kStep / 2 * 1.01f) << name << ": " << sample;
          }
        }
      }
      if (first.empty()) first = frames;
      for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(frames[i].left, first[i].left) << name << ": " << count << " " << i;
        EXPECT_EQ(frames[i].right, first[i].right) << name << ": " << count << " " << i;
      }
    }
  }
}

TEST_F(MixerTest, CacheLetsTheOldestEffectGo) {
  const std::filesystem::path other = folder.Path() / "other.ogg";
  std::filesystem::copy_file(tone, other);
  EffectCache cache(kToneFrames * 3 / 2);
  const std::weak_ptr<const Samples> first = cache.Get(tone);
  EXPECT_EQ(cache.Get(tone), first.lock());
  cache.Get(other);
  EXPECT_TRUE(first.expired());
}

}  // namespace
}  // namespace nocturo

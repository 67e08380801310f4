/*
 * Checks the baked sound files for level, peaks, likeness, starts, endings, loop seams, format and
 * length. SetUp reads the baked table and decodes the file that each row names into a map by clip
 * name; the tests then only read that map. The level helpers work on spans of first-channel
 * samples and answer in decibels relative to an amplitude of 1, so a level is normally negative.
 */
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace nocturo {
namespace {

constexpr int kRate = 44100;

using Samples = std::span<const float>;

double Db(double amplitude) { return 20 * std::log10(amplitude); }
std::size_t Frames(double seconds) { return std::lround(seconds * kRate); }
// The double 0.0 makes the sum run in double; a float start would lose precision over long clips.
// Needs b to be at least as long as a.
double Dot(Samples a, Samples b) { return std::inner_product(a.begin(), a.end(), b.begin(), 0.0); }
double RmsDb(Samples samples) { return Db(std::sqrt(Dot(samples, samples) / samples.size())); }

double PeakDb(Samples samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return Db(std::max(-low, high));
}

// The RMS level of the loudest fifth of a second.
double LoudnessDb(Samples samples) {
  const std::size_t window = std::min(Frames(0.2), samples.size());
  double most = -INFINITY;
  // Windows of 8820 frames start 1102 apart, so they overlap by about seven eighths and a short
  // loud moment is hardly split between two of them.
  for (std::size_t start = 0; start + window <= samples.size(); start += window / 8) {
    most = std::max(most, RmsDb(samples.subspan(start, window)));
  }
  return most;
}

// How alike two clips begin, whatever their levels: 1 for a copy.
double Likeness(Samples a, Samples b) {
  const std::size_t length = std::min({a.size(), b.size(), Frames(1)});
  a = a.first(length);
  b = b.first(length);
  // Scaling cancels out: for b = 0.5a this is 0.5E / sqrt(E * 0.25E) = 1, and abs makes an
  // inverted copy count too. A silent clip gives NaN, which fails the less-than check.
  return std::abs(Dot(a, b)) / std::sqrt(Dot(a, a) * Dot(b, b));
}

struct Clip {
  double listedSeconds = 0;
  bool music = false;
  int channels = 0;
  long rate = 0;
  // The first channel.
  std::vector<float> samples;

  // Divides by kRate and not by the file's own rate, so it holds only while the two agree, which
  // the format test checks.
  double Seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

void Decode(const std::filesystem::path& file, Clip& clip) {
  OggVorbis_File ogg;
  if (ov_fopen(file.c_str(), &ogg) != 0) throw std::runtime_error(file.string() + " cannot be read");
  clip.channels = ov_info(&ogg, -1)->channels;
  clip.rate = ov_info(&ogg, -1)->rate;
  float** channels = nullptr;
  for (long count = 0; (count = ov_read_float(&ogg, &channels, 4096, nullptr)) > 0;) {
    clip.samples.insert(clip.samples.end(), channels[0], channels[0] + count);
  }
  ov_clear(&ogg);
}

class BakedSoundTest : public testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path content = NOCTURO_BUILD_DIR "/content";
    std::ifstream table(content / "sounds.tsv");
    double seconds = 0;
    for (std::string name, kind; table >> name >> seconds >> kind;) {
      // The entry is replaced before decoding, because Decode appends to its samples.
      clips[name] = {.listedSeconds = seconds, .music = kind == "music"};
      Decode(content / "sounds" / (name + ".ogg"), clips[name]);
    }
    // Without a table there are no clips, and the loops over them would pass without checking
    // anything.
    ASSERT_FALSE(clips.empty());
  }

  bool Loops(const std::string& name) const { return clips.at(name).music || name == "s_bubble" || name == "s_office"; }

  std::map<std::string, Clip> clips;
};

TEST_F(BakedSoundTest, ClipsAreEvenlyLoudAndLeaveHeadroom) {
  for (const auto& [name, clip] : clips) {
    SCOPED_TRACE(name);
    const bool background = name == "s_office" || name == "s_text";
    EXPECT_LT(PeakDb(clip.samples), -3);
    EXPECT_NEAR(LoudnessDb(clip.samples), background ? -24 : clip.music ? -20 : -17, 3);
  }
}

TEST_F(BakedSoundTest, NoClipCopiesAnother) {
  for (auto a = clips.begin(); a != clips.end(); ++a) {
    for (auto b = std::next(a); b != clips.end(); ++b) {
      EXPECT_LT(Likeness(a->second.samples, b->second.samples), 0.9) << a->first << " and " << b->first;
    }
  }
}

TEST_F(BakedSoundTest, EffectsStartAtOnceAndEndWithoutAClick) {
  for (const auto& [name, clip] : clips) {
    if (Loops(name)) continue;
    EXPECT_GT(PeakDb(Samples(clip.samples).first(Frames(0.02))), -45) << name;
    EXPECT_LT(PeakDb(Samples(clip.samples).last(Frames(0.001))), -45) << name;
  }
}

TEST_F(BakedSoundTest, LoopsHaveNoGapOrClickAtTheSeam) {
  for (const auto& [name, clip] : clips) {
    if (!Loops(name)) continue;
    SCOPED_TRACE(name);
    const Samples samples = clip.samples;
    EXPECT_GT(RmsDb(samples.first(Frames(0.05))), RmsDb(samples) - 15);
    EXPECT_GT(RmsDb(samples.last(Frames(0.05))), RmsDb(samples) - 15);
    // The last sample is followed by the first when a clip loops, so a large step between them
    // would click.
    EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02);
  }
}

TEST_F(BakedSoundTest, ClipsHaveTheirFormatAndLastAsLongAsTheirMoments) {
  for (const auto& [name, clip] : clips) {
    SCOPED_TRACE(name);
    EXPECT_EQ(clip.rate, kRate);
    EXPECT_EQ(clip.channels, clip.music ? 2 : 1);
    EXPECT_NEAR(clip.Seconds(), clip.listedSeconds, 0.001);
    EXPECT_TRUE(!clip.music || clip.Seconds() >= 45);
  }
  // The game times these scenes by the clock, and the sound has to fill them.
  const std::map<std::string, double> moments{{"s_StageStart", 2}, {"s_count", 4},    {"s_vortand", 13.5},
                                              {"s_copy", 3},       {"s_typing", 6.2}, {"s_united", 6.1}};
  for (const auto& [name, seconds] : moments) {
    const Clip& clip = clips.at(name);
    EXPECT_NEAR(clip.Seconds(), seconds, 0.35) << name;
    // Length alone could be padded with silence, so the last 0.6 s must still reach an amplitude
    // of about 0.03.
    EXPECT_GT(PeakDb(Samples(clip.samples).last(Frames(0.6))), -30) << name << " falls silent early";
  }
}

}  // namespace
}  // namespace nocturo

/*
 * Bakes small sound sources in a folder of their own and checks the files, the table and the
 * messages that come out. Each call of Bake replaces the one source file and runs over the output
 * of the call before, which is how the tests see what is baked again and what is left alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baker/files.h"
#include "baker/sounds.h"
#include "baker/workshop.h"

namespace nocturo {
namespace {

namespace fs = std::filesystem;

class SoundBakerTest : public testing::Test {
 protected:
  void Bake(const std::string& source) {
    WriteIfChanged(content / "sound/a.sound", source);
    BakeSounds(content, out, 2);
  }

  // Both paths below come from this folder, so it has to be declared first.
  const Workshop folder;
  const fs::path content = folder.File("content");
  const fs::path out = folder.File("out");
};

TEST_F(SoundBakerTest, BakesOnlyWhatChangedAndAlwaysToTheSameBytes) {
  // Only the tune plays an instrument, so a change to the lead concerns it and not the hiss.
  const std::string sounds = "effect hiss 0.2\n sox: synth 0.2 noise\nmusic tune 1\n score\n  lead: CDEF\n";
  Bake("instrument lead program=80\neffect gone 0.1\n sox: synth 0.1 sine 440\n" + sounds);
  const std::string hiss = ReadWholeFile(out / "sounds/hiss.ogg");
  const std::string tune = ReadWholeFile(out / "sounds/tune.ogg");

  // A marker that would be overwritten if the hiss were baked again.
  WriteIfChanged(out / "sounds/hiss.ogg", "untouched");
  Bake("instrument lead program=73\n" + sounds);
  EXPECT_EQ(ReadWholeFile(out / "sounds.tsv"), "hiss\t0.2\teffect\ntune\t1\tmusic\n");
  EXPECT_EQ(ReadWholeFile(out / "sounds/hiss.ogg"), "untouched");
  // Compared inside EXPECT_TRUE, so a failure does not print whole sound files.
  EXPECT_TRUE(ReadWholeFile(out / "sounds/tune.ogg") != tune) << "its instrument has changed";
  EXPECT_FALSE(fs::exists(out / "sounds/gone.ogg"));

  // With no output left, everything is baked anew from the first instrument, and even the noise
  // must match byte for byte.
  fs::remove_all(out);
  Bake("instrument lead program=80\n" + sounds);
  EXPECT_TRUE(ReadWholeFile(out / "sounds/hiss.ogg") == hiss);
  EXPECT_TRUE(ReadWholeFile(out / "sounds/tune.ogg") == tune);
}

TEST_F(SoundBakerTest, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"effect a soon", "a.sound:2: expected a number"},
      {"effect a 1", "a.sound:2: this sound is silent"},
      {"effect a 1\neffect a 2", "a.sound:3: this sound is defined twice"},
      {"effect a 1\n sox gian=3: synth 1 sine 440", "a.sound:3: unknown option 'gian'"},
      {"effect a 1\n sox: synth 1 sine 440 fade nonsense", "a.sound:3: sox failed"},
      {"effect a 1\n sox: synth sine 440", "a.sound:3: expected 'synth SECONDS"},
      {"effect a 1\n sample kazoo", "a.sound:3: unknown instrument 'kazoo'"},
      {"instrument odd bank=77\neffect a 1\n sample odd", "a.sound:4: the sound fonts lack"},
      {"effect a 1\n score\n  lead: C\n  lead: C ? D", "a.sound:5: abc2midi"},
      {"loop a 6\n score meter=4/4\n  lead: C8 |\n  lead: C7 | C8 |", "a.sound:5: abc2midi"},
      {"instrument pipe program=73\nloop a 4\n score meter=4/4\n  lead: C8 | C8 |\n  pipe: C8 |",
       "a.sound:6: abc2midi"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Bake(std::string("instrument lead program=80\n") + fault.first); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace nocturo

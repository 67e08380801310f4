/*
 * Checks that stored preferences survive odd contents, damaged files, failing disks and a process
 * killed in the middle of a save. Preferences writes through a storage that can be made to fail,
 * and a SaveWatch shared by the tests' instances paces new tries and passes on the notice of a
 * failure. SavedPreferences reads the files back independently, so a test compares what is on disk
 * with what is in memory. Time comes from a Clock moved by hand, frame by frame.
 */
#include "engine/preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/saved_preferences.h"
#include "support/test_game.h"

namespace nocturo {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  // Loads what is stored, adds one flag and saves, so each call makes one new version of the file
  // on top of the last.
  void StoreFlag(const std::string& key) {
    Preferences preferences(storage, watch);
    preferences.SetInt(key, 1);
    preferences.Save();
  }

  // Members are built in this order: the storage needs the folder's path and the watch refers to
  // the clock, so neither pair may be swapped.
  CapturedLog log;
  TemporaryFolder folder;
  OverlayStorage storage{"", folder.Path() / "saves"};
  Clock clock;
  SaveWatch watch{clock};
};

TEST_F(PreferencesTest, KeepsValuesOfEveryTypeWhateverTheyHold) {
  Preferences written(storage, watch);
  written.SetInt("ITEM_OWN_item/key", -7);
  written.SetFloat("volume", 0.1f);
  // The value holds quotes, a backslash, line breaks and a line that looks like a checksum, none
  // of which may be taken for the file's own structure.
  written.SetString("odd \"key\"\n", "诺\\ \"\nchecksum 0\n");
  written.SetString("", "");
  written.SetInt("gone", 1);
  written.DeleteKey("gone");
  written.Save();

  const SavedPreferences read(storage);
  EXPECT_EQ(read.All(), written.All());
  EXPECT_EQ(read.All().size(), 4u);
  // The key holds a float, so asking for an int gives the default.
  EXPECT_EQ(read.GetInt("volume", 5), 5);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(PreferencesTest, SetsADamagedFileAsideAndUsesThePreviousOne) {
  StoreFlag("first");
  StoreFlag("second");
  const std::string good = storage.Read(Preferences::kFile).value();
  std::string altered = good;
  // Turns a stored 1 into a 2. The text still reads well, so only a check over the contents can
  // notice it.
  altered[good.find(" 1\n") + 1] = '2';

  int reports = 0;
  // One changed value, a file cut in half and an empty file. Each time the previous version, which
  // has "first" but not "second", is loaded, and saving puts a good file back.
  for (const std::string& damaged : {altered, good.substr(0, good.size() / 2), std::string()}) {
    storage.Write(Preferences::kFile, damaged);
    Preferences preferences(storage, watch);
    EXPECT_EQ(preferences.GetInt("first"), 1);
    EXPECT_FALSE(preferences.HasKey("second"));
    EXPECT_EQ(log.Count("is damaged"), ++reports);
    preferences.Save();
    EXPECT_TRUE(storage.Exists(Preferences::kFile));
  }
  // The first damaged file is kept; the two later ones do not replace it.
  EXPECT_EQ(storage.Read("preferences.txt.damaged"), altered);
}

// How a save folder fails: a file stands in its place, or every write fails with this error.
struct Breakage {
  const char* name;
  std::optional<std::errc> error;
};

class FailingSaves : public PreferencesTest, public testing::WithParamInterface<Breakage> {
 protected:
  void Break() {
    if (GetParam().error) {
      storage.writeError = GetParam().error;
    } else {
      std::filesystem::rename(storage.SaveFolder(), folder.Path() / "moved");
      ReplaceFile(storage.SaveFolder(), "a file in the folder's place");
    }
  }
  void Mend() {
    storage.writeError.reset();
    // The file has to go before the folder can be moved back to its name.
    if (!GetParam().error) std::filesystem::remove(storage.SaveFolder());
    if (!GetParam().error) std::filesystem::rename(folder.Path() / "moved", storage.SaveFolder());
  }
  // Saves at the end of each frame, as the engine does.
  void PlayFor(double seconds, Preferences& preferences, const char* changing = nullptr) {
    // With a key to change, every frame has something new to save; without one, only what is still
    // unsaved can be written.
    for (const double end = clock.RealNow() + seconds; clock.RealNow() < end;) {
      clock.Advance();
      if (changing) preferences.SetInt(changing, static_cast<int>(clock.frame));
      preferences.Save();
    }
  }

  std::vector<std::filesystem::path> told;
};

TEST_P(FailingSaves, TellOnceWaitBetweenTriesAndWriteEverythingWhenTheDiskWorksAgain) {
  Preferences preferences(storage, watch);
  preferences.SetInt("first", 1);
  preferences.Save();
  preferences.SetInt("second", 1);
  preferences.Save();
  Break();
  preferences.SetInt("third", 1);
  preferences.Save();
  // A notice that comes after the failure still hears of it.
  watch.SetNotice([&](const std::filesystem::path& folder) { told.push_back(folder); });
  EXPECT_EQ(told, std::vector{storage.SaveFolder()});

  const int writesBefore = storage.writes;
  PlayFor(10, preferences, "frame");
  EXPECT_EQ(told.size(), 1u);
  EXPECT_EQ(log.Count("cannot be saved"), 1);
  // Allows one try at the start and one per retry interval, with up to two writes each. Saving on
  // every frame would go far beyond that.
  EXPECT_LE(storage.writes - writesBefore, 2 * (10 / SaveWatch::kRetrySeconds + 1));

  // The last value set while the disk was failing. Nothing changes after Mend(), so finding it on
  // disk shows that the waiting changes were written by a later try.
  const std::int64_t lastFrame = clock.frame;
  Mend();
  EXPECT_FALSE(SavedPreferences(storage).HasKey("third")) << "the last good file stays as it was";
  PlayFor(SaveWatch::kRetrySeconds, preferences);
  const SavedPreferences saved(storage);
  EXPECT_EQ(saved.All(), preferences.All());
  EXPECT_EQ(saved.GetInt("frame"), lastFrame);
  EXPECT_TRUE(log.Has("saved again"));

  Break();
  preferences.SetInt("fourth", 1);
  preferences.Save();
  EXPECT_EQ(told.size(), 2u) << "a new failure is told again";
}

INSTANTIATE_TEST_SUITE_P(Breakages, FailingSaves,
                         testing::Values(Breakage{"FileInTheFoldersPlace", std::nullopt},
                                         Breakage{"PermissionDenied", std::errc::permission_denied},
                                         Breakage{"DiskFull", std::errc::no_space_on_device}),
                         [](const auto& breakage) { return breakage.param.name; });

TEST_F(PreferencesTest, MakesALastTryAtAFailedSaveAsItGoes) {
  {
    Preferences preferences(storage, watch);
    preferences.SetInt("flag", 1);
    storage.writeError = std::errc::no_space_on_device;
    preferences.Save();
    // The disk works again, but Save() is not called any more: the write has to come from the
    // destructor at the end of this block.
    storage.writeError.reset();
  }
  EXPECT_EQ(SavedPreferences(storage).GetInt("flag"), 1);
}

TEST_F(PreferencesTest, LosesNoEarlierFlagWhenKilledWhileSaving) {
  for (int round = 1; round <= 20; ++round) {
    StoreFlag("flag" + std::to_string(round));
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      Preferences preferences(storage, watch);
      // The child saves until it is killed and never leaves this loop, so it cannot run on into
      // the rest of the tests.
      for (int count = 0;; ++count) {
        preferences.SetInt("count", count);
        preferences.Save();
      }
    }
    // The wait grows from 1370 microseconds in round 1 to 8400 in round 20, so the kill falls at
    // different points of a save.
    usleep(1000 + 370 * round);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    SavedPreferences survivor(storage);
    // The child may or may not have stored its counter; without it, exactly one flag per round so
    // far must remain.
    survivor.DeleteKey("count");
    ASSERT_EQ(std::ssize(survivor.All()), round);
  }
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace nocturo

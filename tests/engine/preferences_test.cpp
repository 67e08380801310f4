#include "engine/preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/test_game.h"

namespace nocturo {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  void StoreFlag(const std::string& key) {
    Preferences preferences(storage);
    preferences.SetInt(key, 1);
    preferences.Save();
  }

  CapturedLog log;
  TemporaryFolder folder;
  FileStorage storage{"", folder.Path() / "saves"};
};

TEST_F(PreferencesTest, KeepsValuesOfEveryTypeWhateverTheyHold) {
  Preferences written(storage);
  written.SetInt("ITEM_OWN_item/key", -7);
  written.SetFloat("volume", 0.1f);
  written.SetString("odd \"key\"\n", "诺\\ \"\nchecksum 0\n");
  written.SetString("", "");
  written.SetInt("gone", 1);
  written.DeleteKey("gone");
  written.Save();

  const Preferences read(storage);
  EXPECT_EQ(read.All(), written.All());
  EXPECT_EQ(read.All().size(), 4u);
  EXPECT_EQ(read.GetInt("volume", 5), 5);
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(PreferencesTest, SetsADamagedFileAsideAndUsesThePreviousOne) {
  StoreFlag("first");
  StoreFlag("second");
  const std::string good = storage.Read(Preferences::kFile).value();
  std::string altered = good;
  altered[good.find(" 1\n") + 1] = '2';

  int reports = 0;
  for (const std::string& damaged : {altered, good.substr(0, good.size() / 2), std::string()}) {
    storage.Write(Preferences::kFile, damaged);
    Preferences preferences(storage);
    EXPECT_EQ(preferences.GetInt("first"), 1);
    EXPECT_FALSE(preferences.HasKey("second"));
    EXPECT_EQ(log.Count("is damaged"), ++reports);
    preferences.Save();
    EXPECT_TRUE(storage.Exists(Preferences::kFile));
  }
  EXPECT_EQ(storage.Read("preferences.txt.damaged"), altered);
}

TEST_F(PreferencesTest, ReportsAFolderThatCannotBeWrittenOnceAndTriesAgain) {
  ReplaceFile(storage.SaveFolder(), "a file in the folder's place");
  Preferences preferences(storage);
  for (const char* key : {"first", "second"}) {
    preferences.SetInt(key, 1);
    preferences.Save();
  }
  EXPECT_EQ(log.Count("cannot be saved"), 1);

  std::filesystem::remove(storage.SaveFolder());
  preferences.SetInt("third", 1);
  preferences.Save();
  EXPECT_EQ(Preferences(storage).All().size(), 3u);
}

TEST_F(PreferencesTest, LosesNoEarlierFlagWhenKilledWhileSaving) {
  for (int round = 1; round <= 20; ++round) {
    StoreFlag("flag" + std::to_string(round));
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) {
      Preferences preferences(storage);
      for (int count = 0;; ++count) {
        preferences.SetInt("count", count);
        preferences.Save();
      }
    }
    usleep(1000 + 370 * round);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);

    Preferences survivor(storage);
    survivor.DeleteKey("count");
    ASSERT_EQ(std::ssize(survivor.All()), round);
  }
  EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace nocturo

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "host/file_storage.h"
#include "support/process.h"
#include "support/saved_preferences.h"
#include "text/const.h"

namespace nocturo {
namespace {

namespace fs = std::filesystem;

const fs::path kFolder = NOCTURO_SOURCE_DIR "/tests/walkthroughs";

// Sub-folders hold pieces that scripts include, and are not run by themselves.
std::vector<std::string> ScriptNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(kFolder)) {
    if (entry.path().extension() == ".txt") names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::ranges::replace_if(
      name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
  return name;
}

class Walkthrough : public testing::TestWithParam<std::string> {};

TEST_P(Walkthrough, Plays) {
  const ProcessResult result = RunProcess({kPlaytest, kFolder / (GetParam() + ".txt")});
  EXPECT_EQ(result.exitCode, 0) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Walkthrough, testing::ValuesIn(ScriptNames()), TestName);

TEST(WholeGame, EarnsEverythingFromAnEmptySaveFolder) {
  const TemporaryFolder saves;
  const ProcessResult result = RunProcess({kPlaytest, "--data", saves.Path(), kFolder / "moves/whole_game.txt"});
  ASSERT_EQ(result.exitCode, 0) << result.errors;

  std::vector<std::string> keys{Const::SHOWED_ED, Const::SP1_ALBUM_RELEASED, Const::SP2_ALBUM_RELEASED,
                                Const::SP3_ALBUM_RELEASED, Const::SP4_ALBUM_RELEASED};
  for (const auto& [prefix, last] :
       {std::pair{Const::CLEARED_SCENE_, 31}, {Const::SHOWED_CL_, 29}, {Const::SHOWED_GO_, 45}}) {
    for (int number = 1; number <= last; ++number) keys.push_back(prefix + std::to_string(number));
  }
  for (const auto& [index, name] : Const::ItemDicToName) keys.push_back(Const::ITEM_ + name);

  FileStorage storage(NOCTURO_BUILD_DIR "/content", saves.Path());
  const SavedPreferences progress(storage);
  for (const std::string& key : keys) EXPECT_EQ(progress.GetInt(key), 1) << key;
}

}  // namespace
}  // namespace nocturo

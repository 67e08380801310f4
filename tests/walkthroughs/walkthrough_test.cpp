#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "engine/preferences.h"
#include "host/file_storage.h"
#include "support/process.h"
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

// Scripts whose rooms still have a tap area that does not cover what is drawn, with what the check reports first.
const std::map<std::string, std::string> kTapAreasToMend = {
    {"finale", "the battle's sparks, numbers and fighters over the boss's parts"},
    {"stage02", "the easel and the chart in front of the door"},
    {"stage04", "the crash over the hole"},
    {"stage05", "the boss's pictures beyond his tap area"},
    {"stage06", "the thief in front of the locker, the pharaoh beyond his tap area"},
    {"stage07", "the boss beyond his tap area"},
    {"stage09", "the boss beyond his tap area"},
    {"stage10", "the bell jar over the key, the boss beyond his tap area"},
    {"stage11", "the top of the locker"},
    {"stage12", "the boss beyond his tap area"},
    {"stage13", "the boss beyond his tap area, the open door"},
    {"stage14", "the vase beyond its tap area"},
    {"stage15", "the top of the locker, the bait beyond its tap area"},
    {"stage16", "the clerk in front of the door"},
    {"stage18", "the child in front of the door, the top of the locker"},
    {"stage19", "the boss and the wish in front of the door"},
    {"stage20", "the clerk in front of the door, the open door"},
    {"stage21", "the cue over the pipe"},
    {"stage23", "the boss beyond his tap area"},
    {"stage24", "the scent in front of the door, the wish in front of the locker"},
    {"stage25", "the signal and the boss at the porthole in front of the door"},
    {"stage26", "the grown giant in front of the door"},
    {"stage27", "the aura over the lockers, the monster and the robot beyond their tap areas"},
    {"stage28", "the boss beyond his tap area"},
    {"stage30", "the answer buttons over the tap area that goes on"},
    {"stage31", "the battle's sparks, numbers and fighters over the boss's parts"},
};

// Before each action of a script, a tappable thing in sight takes the presses on nearly all that it draws, and no
// press on a picture reaches another thing behind it. The tolerances are the check's own: see playtest/tap_areas.cpp.
class TapAreas : public testing::TestWithParam<std::string> {};

TEST_P(TapAreas, CoverWhatIsDrawn) {
  if (const auto known = kTapAreasToMend.find(GetParam()); known != kTapAreasToMend.end()) {
    GTEST_SKIP() << "not yet mended: " << known->second;
  }
  const ProcessResult result = RunProcess({kPlaytest, "--check-tap-areas", kFolder / (GetParam() + ".txt")});
  EXPECT_EQ(result.exitCode, 0) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(Scripts, TapAreas, testing::ValuesIn(ScriptNames()), TestName);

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
  const Preferences progress(storage);
  for (const std::string& key : keys) EXPECT_EQ(progress.GetInt(key), 1) << key;
}

}  // namespace
}  // namespace nocturo

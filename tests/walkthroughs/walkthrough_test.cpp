#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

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

// Pictures that are meant to let presses through to what lies behind them, by script.
const std::vector<std::string> kBattleEffects = {
    // The fighters, the sparks and damage numbers of each blow, and the flames of a part that revives all play over
    // the company's parts, which the player keeps hitting through them.
    "fighter",    "ally",        "striker",       "hits_Body",     "hits_C_Head",    "hits_L_Arm",    "hits_L_Head",
    "hits_R_Arm", "hits_R_Head", "revival_L_Arm", "revival_R_Arm", "revival_L_Head", "revival_R_Head"};
const std::map<std::string, std::vector<std::string>> kSeeThrough = {
    {"finale", kBattleEffects},
    {"stage31", kBattleEffects},
    // The crash that breaks the wall plays over the hole that it leaves.
    {"stage04", {"obj_anime1/crash", "obj_anime1/ride"}},
    // The key is seen, and taken, through the glass as the bell jar tips away.
    {"stage10", {"bellJar"}},
    // The cue beckons at the pipe that it lies over.
    {"stage21", {"actionCue"}},
    // The scent of lavender drifts from the cleaner across the door.
    {"stage24", {"obj_aircleaner2/scent"}},
};

// Before each action of a script, a tappable thing in sight takes the presses on what it draws, no press on a picture
// reaches another thing behind it, no tap area reaches more than a fingertip's margin past what its thing draws, and
// nothing in the room is drawn over a clue. Tolerances, as playtest/tap_areas.cpp sets them: a picture is seen where
// it is at least half opaque, so shadows and glows are not; a press may land 18 units from what a thing draws, half
// the smallest thing that a room asks a player to tap; a fault counts where it reaches more than 4 units in from its
// edges, so outlines and antialiasing do not; a bare tap area stands for what the room paints under it, and one in a
// group tagged "drawn-as-one" for the whole group; what a full-screen tint or a tap area over 90% of the screen lies
// on is out of play; and the pictures named above let presses through.
class TapAreas : public testing::TestWithParam<std::string> {};

TEST_P(TapAreas, CoverWhatIsDrawn) {
  std::vector<std::string> command = {kPlaytest, "--check-tap-areas"};
  if (const auto names = kSeeThrough.find(GetParam()); names != kSeeThrough.end()) {
    for (const std::string& name : names->second) command.push_back("--see-through=" + name);
  }
  command.push_back(kFolder / (GetParam() + ".txt"));
  const ProcessResult result = RunProcess(command);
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
  const SavedPreferences progress(storage);
  for (const std::string& key : keys) EXPECT_EQ(progress.GetInt(key), 1) << key;
}

}  // namespace
}  // namespace nocturo

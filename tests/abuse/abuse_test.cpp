/*
 * Runs the playtest program as a separate process and mistreats it: random input in every scene,
 * SIGKILL while it saves, rubbish in its save files, and a save folder that cannot be made. A
 * crash there cannot take the tests down with it. They judge the game from outside, by its exit
 * code, its answers, its error output and the saves it leaves behind.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include "desktop/virtual_desktop.h"
#include "support/process.h"
#include "support/saved_preferences.h"
#include "support/test_game.h"

namespace nocturo {
namespace {

using testing::HasSubstr;

// Subfolders such as prefabs are skipped. Directory order is unspecified, so sorting keeps the
// order of the tests stable.
std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(NOCTURO_SOURCE_DIR "/content/scenes")) {
    if (entry.is_regular_file()) names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

// Numbers run from 1 through last: a last of 2 with "SHOWED_CL_" gives "pref SHOWED_CL_1 1" and
// "pref SHOWED_CL_2 1", each on its own line.
std::string Flags(const std::string& prefix, int last) {
  std::string commands;
  for (int number = 1; number <= last; ++number) commands += "pref " + prefix + std::to_string(number) + " 1\n";
  return commands;
}

class RandomPlay : public testing::TestWithParam<std::string> {};

TEST_P(RandomPlay, NeitherCrashesNorGetsStuck) {
  // The flags come before the open command, so the scene already finds them set when it starts.
  const std::string halfway = Flags("CLEARED_SCENE_", 15) + Flags("SHOWED_CL_", 15) + Flags("SHOWED_GO_", 20);
  const ProcessResult result = RunProcess({kPlaytest}, halfway + "open " + GetParam() + "\nmonkey 2500\n");
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_THAT(result.output, testing::Not(HasSubstr("\"ok\":false")));
}

// The scene's name becomes the test's name, so scene files may use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, RandomPlay, testing::ValuesIn(SceneNames()),
                         [](const auto& scene) { return scene.param; });

// The game stores a new flag every frame until it is killed. Each answer to a step vouches for that frame's flag.
TEST(Abuse, BeingKilledAtAnyMomentLosesNoEarlierProgress) {
  const TemporaryFolder saves;
  // The fixed seed repeats the same delays in every run, though the moment that each kill hits
  // still depends on the machine.
  std::mt19937 random(1);
  int saved = 0;
  for (int round = 0; round < 200; ++round) {
    std::string commands;
    // Each flag takes two commands, and each command is answered by one line. Flags go on from the
    // last one known to be saved.
    for (int flag = saved; flag < saved + 300; ++flag) commands += "pref flag" + std::to_string(flag) + " 1\nstep 1\n";
    Process game({kPlaytest, "--data", saves.Path(), "--scene", "stage1"}, commands);
    const auto answers = [&] { return static_cast<int>(std::ranges::count(game.OutputSoFar(), '\n')); };
    // Some rounds end during the launch, the others among the saves.
    ASSERT_TRUE(Eventually([&] { return round % 10 == 0 || answers() >= 2; }));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (round % 10 == 0 ? 60'000 : 8'000)));
    // SIGKILL cannot be caught, so the game has no chance to save on its way out.
    kill(game.Id(), SIGKILL);
    ASSERT_THAT(game.Wait().errors, testing::Not(HasSubstr("damaged")));
    // Counted after Wait, when the game can answer no more. Seven answers vouch for three flags;
    // the fourth was set but its step went unanswered, so it may be lost and the next round sets
    // it again.
    saved += answers() / 2;

    FileStorage storage(NOCTURO_BUILD_DIR "/content", saves.Path());
    const SavedPreferences survivor(storage);
    // Checks the flags of all rounds so far, since a bad write could also lose old ones.
    for (int flag = 0; flag < saved; ++flag) ASSERT_EQ(survivor.GetInt("flag" + std::to_string(flag)), 1) << round;
  }
}

ProcessResult PlayFirstStage(const std::filesystem::path& saves) {
  return RunProcess({kPlaytest, "--data", saves, NOCTURO_SOURCE_DIR "/tests/walkthroughs/moves/first_launch.txt"});
}

TEST(Abuse, DamagedSaveFilesAreReportedAndTheGameGoesOn) {
  const TemporaryFolder saves;
  // This first run has to succeed, because it makes the save files that are damaged next.
  ASSERT_EQ(PlayFirstStage(saves.Path()).exitCode, 0);
  // Opening a file for output empties it, so nothing of the old save remains beside the rubbish.
  for (const auto& file : std::filesystem::directory_iterator(saves.Path()))
    std::ofstream(file.path()) << "\x80 rubbish";

  const ProcessResult result = PlayFirstStage(saves.Path());
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_THAT(result.errors, HasSubstr("is damaged; it was set aside"));
}

TEST(Abuse, ASaveFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
  // Permissions do not stop root, but nobody can make a folder inside a file.
  const TemporaryFolder folder;
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // game starts.
  std::ofstream(folder.Path() / "file").put('x');
  // The player is told once, and the alert never comes back to cover the first stage.
  std::ofstream(folder.Path() / "play.txt")
      << "wait shown alert\ntap btnAlertOk\ninclude " NOCTURO_SOURCE_DIR "/tests/walkthroughs/moves/first_launch.txt\n";
  const ProcessResult result =
      RunProcess({kPlaytest, "--data", folder.Path() / "file" / "saves", folder.Path() / "play.txt"});
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  EXPECT_THAT(result.errors, HasSubstr("Progress cannot be saved"));
}

}  // namespace
}  // namespace nocturo

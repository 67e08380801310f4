#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <utility>

#include "desktop/virtual_desktop.h"
#include "engine/base/strings.h"
#include "engine/save_watch.h"
#include "engine/ui/text.h"
#include "host/file_storage.h"
#include "support/process.h"
#include "support/saved_preferences.h"
#include "support/test_game.h"

namespace nocturo {
namespace {

constexpr std::uint32_t kGold = 0xffc93c;
constexpr std::uint32_t kTeal = 0x2fb5a8;
constexpr std::uint32_t kNavy = 0x35507e;
constexpr std::uint32_t kPaper = 0xfffaf0;

std::string MoveTo(Vec2 point) {
  const Vec2 pixel = VirtualDesktop::kWindowCorner + point;
  return fmt::format("mousemove {} {}", pixel.x, pixel.y);
}

std::string Click(Vec2 point) { return MoveTo(point) + " click 1"; }

std::string Drag(Vec2 from, Vec2 to) {
  return fmt::format("{} mousedown 1 {} {} mouseup 1", MoveTo(from), MoveTo(Lerp(from, to, 0.5f)), MoveTo(to));
}

// The player does something, and waits until a point of the screen shows that it has worked.
struct Turn {
  const char* what;
  std::string hand;
  Vec2 point;
  std::uint32_t color;
  // For what may come too early, during a fade or a glide, and does no harm when it comes once too often.
  bool keepsTrying = false;
};

TEST(RealGame, ClearsTheFirstStageWithTheMouse) {
  const VirtualDesktop desktop;
  const TemporaryFolder dataHome;
  setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);
  const Process game({kGame});

  const Turn moves[] = {
      {"start", Click({259, 928}), {10, 1000}, kNavy, true},
      {"choose stage 1", Click({160, 340}), {320, 212}, kPaper},
      {"turn the guide's page", Click({320, 958}), {230, 970}, kTeal},
      {"close the guide", Click({320, 958}), {320, 40}, kNavy},
      {"swipe to the first page", Drag({100, 880}, {500, 880}), {288, 950}, 0xffffff},
      {"move the pile, take the key", Click({290, 690}), {230, 890}, kGold, true},
      {"keep the key", Click({320, 880}), {320, 40}, kNavy},
      {"swipe back", Drag({500, 880}, {100, 880}), {320, 950}, 0xffffff},
      {"unlock the door", Drag({72, 1058}, {362, 330}), {50, 1058}, kPaper, true},
      {"leave", Click({362, 330}), {90, 864}, kGold, true},
  };
  for (const Turn& move : moves) {
    bool hasActed = false;
    ASSERT_TRUE(Eventually([&] {
      if (!std::exchange(hasActed, true) || move.keepsTrying)
        RunProcess({"sh", "-c", "xdotool " + move.hand + " sleep 0.3"});
      return desktop.ColorAt(move.point) == move.color;
    })) << move.what;
  }

  FileStorage saves(NOCTURO_BUILD_DIR "/content", dataHome.Path() / "nocturo");
  EXPECT_EQ(SavedPreferences(saves).GetInt("CLEARED_SCENE_1"), 1);
}

bool ShowsTheAlert(const VirtualDesktop& desktop) {
  return desktop.ColorAt({400, 685}) == kGold && desktop.ColorAt({100, 400}) == kPaper;
}

// The game runs in a mount namespace of its own, over a small file system of its own in the data home, which goes
// with it. Its folders are seen from outside through /proc.
struct BrokenDisk {
  const char* what;
  const char* setUp;  // a shell script: $0 is the data home
  bool canBeMended;
};

// The option of `unshare` that gives the game a mount namespace of its own; empty on a machine that has none.
std::string MountNamespaceOption() {
#ifdef __SANITIZE_ADDRESS__
  // The system's D-Bus library never frees what it takes when a window opens, and the exit code must be the game's.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
#endif
  const char* option = geteuid() == 0 ? "-m" : "-rm";
  return RunProcess({"unshare", option, "true"}).exitCode == 0 ? option : "";
}

TEST(RealGame, SaysOnceThatProgressCannotBeSavedPlaysOnAndSavesOnceTheDiskHasRoom) {
  const std::string namespaces = MountNamespaceOption();
  if (namespaces.empty()) GTEST_SKIP() << "this machine has no mount namespaces";

  for (const BrokenDisk& disk : {
           BrokenDisk{"a folder that cannot be written", "mount -t tmpfs -o ro tmpfs \"$0\"", false},
           BrokenDisk{"a full disk",
                      "mount -t tmpfs -o size=64k tmpfs \"$0\" && mkdir \"$0/nocturo\" && "
                      "{ cat /dev/zero >\"$0/filler\" 2>/dev/null; true; }",
                      true},
       }) {
    SCOPED_TRACE(disk.what);
    const VirtualDesktop desktop;
    const TemporaryFolder dataHome;
    setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);
    Process game(
        {"unshare", namespaces, "sh", "-c", std::string(disk.setUp) + " && exec \"$1\"", dataHome.Path(), kGame});
    ASSERT_TRUE(Eventually([&] { return ShowsTheAlert(desktop); }));
    RunProcess({"sh", "-c", "xdotool " + Click({400, 685}) + " sleep 0.3"});
    ASSERT_FALSE(ShowsTheAlert(desktop));

    ASSERT_TRUE(Eventually([&] {
      RunProcess({"sh", "-c", "xdotool " + Click({259, 928}) + " sleep 0.3"});
      return desktop.ColorAt({10, 1000}) == kNavy;
    })) << "the title takes the start button";
    RunProcess({"sh", "-c", "xdotool " + Click({160, 340})});
    ASSERT_TRUE(Eventually([&] { return desktop.ColorAt({230, 970}) == kGold; })) << "stage 1 shows its guide";
    sleep(2 * SaveWatch::kRetrySeconds);
    EXPECT_FALSE(ShowsTheAlert(desktop)) << "nothing more is said while saving keeps failing";

    const std::filesystem::path seen = fmt::format("/proc/{}/root{}", game.Id(), dataHome.Path().string());
    if (disk.canBeMended) {
      std::filesystem::remove(seen / "filler");
      FileStorage saves("", seen / "nocturo");
      EXPECT_TRUE(Eventually([&] { return SavedPreferences(saves).GetInt("SHOW_HOWTO") == 1; }));
    }
    kill(game.Id(), SIGTERM);
    const ProcessResult ended = game.Wait();
    EXPECT_EQ(ended.exitCode, 0) << ended.errors;
    const auto reports = [&](std::string_view line) {
      int count = 0;
      for (auto at = ended.errors.find(line); at != std::string::npos; at = ended.errors.find(line, at + 1)) ++count;
      return count;
    };
    EXPECT_EQ(reports("Progress cannot be saved"), 1) << ended.errors;
    EXPECT_EQ(reports("Progress is saved again"), disk.canBeMended ? 1 : 0);
  }
}

// The pixels of the alert's words, which lie on the paper of its dialog.
std::vector<std::uint8_t> AlertMessageIn(const Bitmap& window) {
  constexpr int kLeft = 84;
  constexpr int kTop = 436;
  constexpr int kWidth = 472;
  constexpr int kHeight = 176;
  std::vector<std::uint8_t> message;
  for (int y = kTop; y < kTop + kHeight; ++y) {
    const auto row = window.pixels.begin() + std::ptrdiff_t{4} * (y * window.width + kLeft);
    message.insert(message.end(), row, row + std::ptrdiff_t{4} * kWidth);
  }
  return message;
}

// The game tells of the folder on no display, where every character of the message must have a glyph of its own.
std::vector<std::uint8_t> AlertMessageWithNoDisplay(const std::filesystem::path& folder) {
  TestGame game;
  game.OpenXml(R"(<scene><prefab use="launch"/></scene>)");
  game.engine.saving.Failed(folder / "file", std::runtime_error("read-only"));
  game.Step();
  Text& message = game.Get("alertMessage").Require<Text>();
  EXPECT_THAT(message.text, testing::EndsWith("\n" + folder.string()));
  for (const char32_t code : DecodeUtf8(message.text)) {
    EXPECT_TRUE(TypefaceOf(message.font).Covers(code)) << EncodeUtf8({&code, 1});
  }
  return AlertMessageIn(game.Screenshot());
}

TEST(RealGame, ShowsAFolderThatCannotBeWrittenInFullWhateverItsCharacters) {
  const std::string namespaces = MountNamespaceOption();
  if (namespaces.empty()) GTEST_SKIP() << "this machine has no mount namespaces";

  for (const char* name : {"张伟的文档/存档", "Jösé Пётр/save"}) {
    SCOPED_TRACE(name);
    const TemporaryFolder dataHome;
    const std::filesystem::path folder = dataHome.Path() / name;
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> expected = AlertMessageWithNoDisplay(folder / "nocturo");

    const VirtualDesktop desktop;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
    Process game(
        {"unshare", namespaces, "sh", "-c", "mount -t tmpfs -o ro tmpfs \"$0\" && exec \"$1\"", folder, kGame});
    EXPECT_TRUE(
        Eventually([&] { return ShowsTheAlert(desktop) && AlertMessageIn(desktop.Grab(640, 1136)) == expected; }));
    kill(game.Id(), SIGTERM);
    EXPECT_EQ(game.Wait().exitCode, 0);
  }
}

}  // namespace
}  // namespace nocturo

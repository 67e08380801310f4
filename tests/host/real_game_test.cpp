#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "desktop/virtual_desktop.h"
#include "host/file_storage.h"
#include "support/process.h"
#include "support/saved_preferences.h"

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

}  // namespace
}  // namespace nocturo

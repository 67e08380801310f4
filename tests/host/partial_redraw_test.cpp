#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/ui/widgets.h"
#include "host/draw/live_canvas.h"
#include "support/test_game.h"
#include "text/const.h"

namespace nocturo {
namespace {

// Plays a scene as the window shows it, redrawing only what changed in a canvas that it keeps, and holds that canvas
// against the whole frame each time that one is drawn.
class PartialRedrawTest : public testing::Test {
 protected:
  // Answers the first pixel that differs, if any.
  std::string Show() {
    DrawList frame = game.engine.BuildFrame();
    if (frame == shown && game.host.renderer.Updates() == shownUpdates) return "";
    redrawn = 0;
    for (const Rect& area : canvas.Show(frame)) redrawn += area.width * area.height;
    const Pixmap whole = game.host.renderer.Draw(frame);
    shown = std::move(frame);
    shownUpdates = game.host.renderer.Updates();
    const std::vector<Pixel>& pixels = canvas.Pixels().pixels;
    const auto [partial, full] = std::ranges::mismatch(pixels, whole.pixels);
    if (partial == pixels.end()) return "";
    const auto at = std::distance(pixels.begin(), partial);
    return fmt::format("at {} {}: {:08x} in place of {:08x}", at % whole.width, at / whole.width, *partial, *full);
  }

  TestGame game;
  LiveCanvas canvas{game.host.renderer};
  DrawList shown;
  std::int64_t shownUpdates = 0;
  float redrawn = 0;  // pixels, in the last frame drawn
};

class PartialRedraw : public PartialRedrawTest, public testing::WithParamInterface<std::string> {};

TEST_P(PartialRedraw, ShowsEveryFrameAsAWholeRedrawWould) {
#ifdef __SANITIZE_ADDRESS__
  constexpr int kFrames = 60;
#else
  constexpr int kFrames = 240;
#endif
  for (int number = 0; number <= 45; ++number) Prefs().SetInt(Const::CLEARED_SCENE_ + std::to_string(number), 1);
  game.engine.Open(GetParam());
  std::mt19937 random(static_cast<unsigned>(std::hash<std::string>{}(GetParam())));
  const auto somewhere = [&] {
    return Vec2{std::uniform_real_distribution<float>(0, kDesignSize.x)(random),
                std::uniform_real_distribution<float>(0, kDesignSize.y)(random)};
  };
  // A tap or a drag now and then, some of them while the window is of another size.
  Vec2 from;
  Vec2 to;
  int dragFrames = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    if (frame == kFrames / 2) game.engine.Resize({720, 1280});
    const auto place = [&](Vec2 point) { return game.engine.view.toPixels.Apply(point); };
    if (dragFrames > 0) {
      if (--dragFrames == 0) {
        game.engine.PointerUp(place(to), 0);
      } else {
        game.engine.PointerMove(place(Lerp(from, to, 1 - static_cast<float>(dragFrames) / 10)), 0);
      }
    } else if (frame % 20 == 10) {
      from = somewhere();
      to = random() % 2 ? somewhere() : from;
      dragFrames = to == from ? 1 : 10;
      game.engine.PointerDown(place(from), 0);
    }
    game.engine.Step();
    const std::string fault = Show();
    ASSERT_EQ(fault, "") << "frame " << frame;
  }
}

// A curtain falls over a room and rises again, painted over a frame at a time where it changes.
TEST_F(PartialRedrawTest, ShowsAFadeAsAWholeRedrawWouldAndRedrawsOnlyWhereItChanges) {
  constexpr int kFrames = 130;
  game.OpenXml(R"(<scene><object picture="ending_dawn"/><prefab use="screen-fade" color="#fffaf0"/></scene>)");
  ScreenFade& fade = game.Get("fade").Require<ScreenFade>();
  fade.Cover(1, [&] { fade.Uncover(1); });
  float all = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    game.engine.Step();
    const std::string fault = Show();
    ASSERT_EQ(fault, "") << "frame " << frame;
    all += redrawn;
  }
  // The screen is drawn whole when the curtain is first shown and when it is wholly down.
  EXPECT_LT(all, kFrames * kDesignSize.x * kDesignSize.y / 4);
}

// The curtain is painted over only in the rows that change, so what it shows at a range must not depend on the ranges
// before it: covering and uncovering pass the same ones, the other way round.
TEST_F(PartialRedrawTest, ACurtainLooksTheSameAtARangeWhetherItIsFallingOrRising) {
  game.OpenXml(R"(<scene><prefab use="screen-fade"/></scene>)");
  ScreenFade& fade = game.Get("fade").Require<ScreenFade>();
  const Image& curtain = fade.Owner().Require<Image>();
  // What the curtain's texture holds in each frame until it is wholly up or down.
  const auto play = [&] {
    std::vector<Bitmap> frames;
    for (game.engine.Step(); curtain.picture; game.engine.Step()) {
      frames.push_back(game.host.renderer.ReadTexture(curtain.picture.Texture()));
    }
    return frames;
  };
  fade.Cover(1);
  const std::vector<Bitmap> falling = play();
  fade.Uncover(1);
  std::vector<Bitmap> rising = play();
  std::ranges::reverse(rising);
  ASSERT_GT(falling.size(), 50);
  ASSERT_EQ(falling.size(), rising.size());
  for (std::size_t frame = 0; frame < falling.size(); ++frame) {
    const std::vector<std::uint8_t>& down = falling[frame].pixels;
    const std::vector<std::uint8_t>& up = rising[frame].pixels;
    ASSERT_EQ(down.size(), up.size());
    // The same range may come out a hair apart, as the two tweens reckon it.
    const auto apart = std::ranges::mismatch(down, up, [](int one, int other) { return std::abs(one - other) <= 1; });
    EXPECT_EQ(apart.in1, down.end()) << "frame " << frame << ", byte " << apart.in1 - down.begin();
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, PartialRedraw, testing::ValuesIn(SceneNames()),
                         [](const auto& scene) { return scene.param; });

}  // namespace
}  // namespace nocturo

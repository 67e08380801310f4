#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "host/draw/live_canvas.h"
#include "playtest/game_state.h"
#include "playtest/sight.h"
#include "support/test_game.h"
#include "text/const.h"

namespace nocturo {
namespace {

// Plays a scene as the window shows it, redrawing only what changed in a canvas that it keeps, and holds that canvas
// against the whole frame drawn afresh each time that one is drawn. The whole frame keeps nothing from the frames
// before, so that a fault in what the renderer keeps shows even where both would draw it alike.
class PartialRedrawTest : public testing::Test {
 protected:
  // Answers the first pixel that differs, if any.
  std::string Show() {
    DrawList frame = game.engine.BuildFrame();
    redrawn = 0;
    if (frame == shown && game.host.renderer.Updates() == shownUpdates) return "";
    for (const Rect& area : canvas.Show(frame)) redrawn += area.width * area.height;
    const Pixmap whole = DrawAfresh(frame);
    shown = std::move(frame);
    shownUpdates = game.host.renderer.Updates();
    const std::vector<Pixel>& pixels = canvas.Pixels().pixels;
    if (pixels == whole.pixels) return "";
    const auto [partial, full] = std::ranges::mismatch(pixels, whole.pixels);
    const auto at = std::distance(pixels.begin(), partial);
    return fmt::format("at {} {}: {:08x} in place of {:08x}", at % whole.width, at / whole.width, *partial, *full);
  }

  // Whether the last frame was redrawn in part, and not all of it.
  bool WasPartial() const {
    const Pixmap& pixels = canvas.Pixels();
    return redrawn > 0 && redrawn < static_cast<float>(pixels.width) * static_cast<float>(pixels.height);
  }

  // Filters each quad from its texture onto a canvas of its own, keeping nothing.
  Pixmap DrawAfresh(const DrawList& frame) {
    Pixmap pixels(static_cast<int>(frame.size.x), static_cast<int>(frame.size.y), ToPixel(frame.background));
    for (const Quad& quad : frame.quads) game.host.renderer.DrawQuad(quad, pixels);
    return pixels;
  }

  TestGame game;
  LiveCanvas canvas{game.host.renderer};
  DrawList shown;
  std::int64_t shownUpdates = 0;
  float redrawn = 0;  // pixels, in the last frame drawn
};

class PartialRedraw : public PartialRedrawTest, public testing::WithParamInterface<std::string> {
 protected:
  // A press, moved in a straight line to where it is lifted. Places are in design units.
  struct Gesture {
    Vec2 from;
    Vec2 to;
    int frames = 1;  // from the press to the lift
  };

  // In turn: a tap on something that takes it, an item from the bar dragged onto something, a swipe across a view of
  // pages, and a press or a drag anywhere. What cannot be done gives way to a tap. The menu is seldom opened, for it
  // stops the room.
  Gesture Next(int turn) {
    const Sight sight(game.engine);
    const auto any = [&](const std::vector<Vec2>& points) { return points[random() % points.size()]; };
    const bool allowsMenu = random() % 20 == 0;
    const std::vector<Vec2> taps = sight.Reachable(
        [&](Object& object) { return TakesTaps(object) && (allowsMenu || object.name != "menuButton"); });
    const std::vector<Vec2> items = sight.Reachable([](Object& object) { return object.tag.starts_with("item/"); });
    if (turn % 4 == 1 && !items.empty()) {
      std::vector<Vec2> targets = sight.ColliderMiddles();
      targets.push_back(Somewhere());
      return {any(items), any(targets), 10};
    }
    if (turn % 4 == 2) {
      constexpr float kSwipe = 240;
      std::vector<Gesture> swipes;
      for (const Placement& placement : sight.Placements()) {
        const ScrollView* view = placement.object->Get<ScrollView>();
        if (!view || !view->IsActiveAndEnabled()) continue;
        const std::optional<Vec2> from = sight.DragPoint(*placement.object, Sight::Bounds(*placement.object));
        const float way = random() % 2 ? kSwipe : -kSwipe;
        if (from) swipes.push_back({*from, *from + (view->horizontal ? Vec2{way, 0} : Vec2{0, way}), 8});
      }
      if (!swipes.empty()) return swipes[random() % swipes.size()];
    }
    if (turn % 4 == 3 || taps.empty()) {
      const Vec2 from = Somewhere();
      return random() % 2 ? Gesture{from, Somewhere(), 10} : Gesture{from, from};
    }
    const Vec2 point = any(taps);
    return {point, point};
  }

  Vec2 Somewhere() {
    return {std::uniform_real_distribution<float>(0, kDesignSize.x)(random),
            std::uniform_real_distribution<float>(0, kDesignSize.y)(random)};
  }

  std::mt19937 random{static_cast<unsigned>(std::hash<std::string>{}(GetParam()))};
};

// Some of everything is earned, so that lists show both what is owned and what is not.
void EarnHalfOfEverything() {
  for (int number = 0; number <= 45; ++number) Prefs().SetInt(Const::CLEARED_SCENE_ + std::to_string(number), 1);
  for (int number = 1; number <= 45; number += 2) {
    Prefs().SetInt(Const::SHOWED_CL_ + std::to_string(number), 1);
    Prefs().SetInt(Const::SHOWED_GO_ + std::to_string(number), 1);
  }
  int owned = 0;
  for (const auto& [id, name] : Const::ItemDicToName) {
    if (id % 2 == 0) continue;
    Prefs().SetInt(Const::ITEM_ + name, 1);
    ++owned;
  }
  Prefs().SetInt(Const::ITEM_COUNT, owned);
}

// The scene is played through the pointer as a player would, and opened again whenever it has led elsewhere.
TEST_P(PartialRedraw, ShowsEveryFrameAsAFreshWholeRedrawWould) {
#ifdef __SANITIZE_ADDRESS__
  // Long enough for faults of memory, too short to ask that every scene change much.
  constexpr int kFrames = 60;
  constexpr int kLeastPartial = 0;
#else
  constexpr int kFrames = 240;
  constexpr int kLeastPartial = 20;
#endif
  constexpr int kGestureEvery = 20;  // frames
  const std::string home = GetParam();
  EarnHalfOfEverything();
  PrepareForScene(home);
  game.engine.Open(home);
  Gesture gesture;
  int gestureFrame = -1;
  int partialFrames = 0;
  for (int frame = 0, turn = 0; frame < kFrames; ++frame) {
    // Some of the frames are drawn while the window is of another size.
    if (frame == kFrames / 2) game.engine.Resize({720, 1280});
    const auto place = [&](Vec2 point) { return game.engine.view.toPixels.Apply(point); };
    if (gestureFrame >= 0) {
      if (++gestureFrame == gesture.frames) {
        game.engine.PointerUp(place(gesture.to), 0);
        gestureFrame = -1;
      } else {
        game.engine.PointerMove(place(Lerp(gesture.from, gesture.to,
                                           static_cast<float>(gestureFrame) / static_cast<float>(gesture.frames))),
                                0);
      }
    } else if (frame % kGestureEvery == kGestureEvery / 2) {
      if (ActiveSceneName() != home) {
        PrepareForScene(home);
        game.engine.Open(home);
      } else {
        gesture = Next(turn++);
        gestureFrame = 0;
        game.engine.PointerDown(place(gesture.from), 0);
      }
    }
    game.engine.Step();
    const std::string fault = Show();
    ASSERT_EQ(fault, "") << "frame " << frame;
    if (WasPartial()) ++partialFrames;
  }
  // Fewer, and the scene would hardly be tested.
  EXPECT_GE(partialFrames, kLeastPartial);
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

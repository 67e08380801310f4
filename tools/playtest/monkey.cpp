/*
 * Throws random input at the game to find states that break or block it. Play repeats one random
 * act, then checks that the screen still offers something to tap and that the scene has not been
 * away from home for too long. The random numbers come from one generator seeded by the engine's,
 * so the order of the draws decides the whole run.
 */
#include "playtest/monkey.h"

#include <array>

#include "host/app_lifecycle.h"
#include "playtest/failure.h"
#include "playtest/game_state.h"

namespace nocturo {
namespace {

constexpr int kStrayEvents = 150;
// Longer than any cutscene.
constexpr double kLongestBlockSeconds = 180;
// The first size is listed twice, which gives it two chances in six.
constexpr std::array<Vec2, 6> kWindowSizes{
    {{640, 1136}, {640, 1136}, {1080, 2340}, {1536, 2048}, {1600, 700}, {180, 320}}};

}  // namespace

void Monkey::Play(int events) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a scene load changes the name.
  const std::string home = ActiveSceneName();
  lastWayOn = engine.clock.RealNow();
  for (int event = 0, strayed = 0; event < events; ++event) {
    Act();
    CheckForAWayOn();
    strayed = ActiveSceneName() == home ? 0 : strayed + 1;
    // The 151st event in a row outside the home scene brings it back. One event at home sets the
    // count to zero again.
    if (strayed > kStrayEvents) {
      PrepareForScene(home);
      engine.Open(home);
    }
  }
}

void Monkey::Act() {
  // The limits add up: 0 to 39 taps, 40 to 57 drags an item, and so on, down to one chance in a
  // hundred for each of the last four.
  const int roll = Below(100);
  if (roll < 40) {
    TapSomething();
  } else if (roll < 58) {
    DragAnItem();
  } else if (roll < 68) {
    player.Drag(Somewhere(kDesignSize), Somewhere(kDesignSize));
  } else if (roll < 74) {
    player.TapAt(Somewhere(kDesignSize));
  } else if (roll < 86) {
    MoveAnotherFinger();
  } else if (roll < 96) {
    player.Step(Below(120));
  } else if (roll < 97) {
    LeaveApp(engine);
    player.Step(Below(3));
    ReturnToApp(engine);
  } else if (roll < 98) {
    engine.Resize(kWindowSizes[Below(kWindowSizes.size())]);
  } else if (roll < 99) {
    // The byte ff cannot occur in valid UTF-8, so the game also meets malformed text.
    engine.TypeText(Below(2) == 0 ? "z钥\xff" : "\b\n");
  } else {
    engine.BuildFrame();
  }
}

void Monkey::TapSomething() {
  // Left to chance, the menu would restart the stage before anything could happen in it.
  const bool allowsMenu = Below(20) == 0;
  const std::vector<Vec2> points = Sight(engine).Reachable(
      [&](Object& object) { return TakesTaps(object) && (allowsMenu || object.name != "menuButton"); });
  if (!points.empty()) player.TapAt(points[Below(points.size())]);
  player.Step(Below(20));
}

void Monkey::DragAnItem() {
  const Sight sight(engine);
  const std::vector<Vec2> items = sight.Reachable([](Object& object) { return object.tag.starts_with("item/"); });
  if (items.empty()) return;
  // The random point keeps the list from being empty, since Below(0) would divide by zero.
  std::vector<Vec2> targets{Somewhere(kDesignSize)};
  std::ranges::copy(sight.ColliderMiddles(), std::back_inserter(targets));
  player.Drag(items[Below(items.size())], targets[Below(targets.size())]);
}

// These fingers come, move and go in any order, and stay down across the other actions.
void Monkey::MoveAnotherFinger() {
  constexpr std::array kEvents{&Engine::PointerDown, &Engine::PointerMove, &Engine::PointerUp};
  const auto event = kEvents[Below(kEvents.size())];
  // Fingers 1 and 2, because the player's own gestures use finger 0.
  const int finger = 1 + Below(2);
  (engine.*event)(Somewhere(engine.view.windowSize), finger);
}

void Monkey::CheckForAWayOn() {
  const double now = engine.clock.RealNow();
  // Within a second of the last way on, the search of the screen is skipped. A stopped clock
  // counts as blocked, even with something to tap.
  if (now - lastWayOn < 1) return;
  if (engine.clock.timeScale > 0 && !Sight(engine).Reachable(TakesTaps).empty()) lastWayOn = now;
  if (now - lastWayOn > kLongestBlockSeconds) {
    throw PlayFailure("scene \"{}\" has offered no way on for {} s", ActiveSceneName(), kLongestBlockSeconds);
  }
}

Vec2 Monkey::Somewhere(Vec2 size) {
  // Whole numbers below the limit, so 640 gives 0 to 639. A limit under 1 would divide by zero.
  const auto upTo = [&](float limit) { return static_cast<float>(Below(static_cast<std::size_t>(limit))); };
  return {upTo(size.x), upTo(size.y)};
}

}  // namespace nocturo

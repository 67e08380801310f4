#pragma once

#include <functional>
#include <string>

#include "engine/ui/scroll_view.h"
#include "playtest/sight.h"

namespace nocturo {

// Plays as a person does: by looking at the screen and touching it. What cannot be done throws PlayFailure.
// Objects are named as in Sight::Named, and places are in design units.
class Player {
 public:
  static constexpr int kPatienceSeconds = 60;
  static constexpr int kFramesPerTap = 8;

  explicit Player(Engine& engine) : engine(engine) {}

  void Step(int frames = 1);
  void Wait(double seconds);
  // Answers whether it came true in time. An advert that comes up meanwhile is dismissed.
  bool WaitUntil(const std::function<bool()>& isTrue);

  // Lifts the finger after so many frames.
  void TapAt(Vec2 point, int frames = 1);
  void Drag(Vec2 from, Vec2 to);
  // A swipe in the middle of the paged view, or of the screen. The direction is the finger's: {-1, 0} is to the left.
  void Swipe(Vec2 direction);

  // Swipes to the object if need be, and taps a point that reaches it.
  void Tap(const std::string& name, int times = 1, int framesPerTap = kFramesPerTap);
  // Touches the middle of the object, whatever covers it.
  void Press(const std::string& name);
  // Taps a thing, holding the press for so many frames, and confirms the pick-up.
  void Take(const std::string& name, int frames = 1);
  // Drags the item from the bar in a straight line onto the object's collider.
  void Use(const std::string& itemTag, const std::string& name);
  // Plays the stage again from the game-over panel.
  void Retry();
  // Swipes to the object, and answers whether a press can reach it.
  bool CanReach(const std::string& name);

  // The topmost view with pages side by side. Pages count from 0.
  ScrollView& PagedView();
  int PageCount();
  int Page();
  void GoToPage(int page);
  // Waits until no view glides any more.
  void Settle();

  // Runs when the screen is clear for the next action, before it acts.
  std::function<void()> beforeAction;
  // Runs every kFramesBetweenLooks frames while the player waits, as the room goes on moving.
  std::function<void()> whileWaiting;
  static constexpr int kFramesBetweenLooks = 30;

  // Since the last tap was lifted, or the last drag arrived.
  double SecondsSinceAction() const { return static_cast<double>(engine.clock.frame - actionFrame) * kStepSeconds; }

 private:
  void GetReady(std::string_view target = {});
  void LookWhileWaiting(int frame);
  bool DismissAdvert();
  bool IsFading();
  Object& Locate(const std::string& name);
  std::optional<Vec2> ReachablePoint(const std::string& name);
  Vec2 RequirePoint(const std::string& name);
  Vec2 AwaitPoint(const std::string& name);
  void BringIntoView(const std::string& name, const std::function<Vec2(const Object&)>& pointOf);
  ScrollView* FindPagedView();
  void SwipeIn(const ScrollView* view, Vec2 direction);
  Vec2 ToPixel(Vec2 point) const { return engine.view.toPixels.Apply(point); }

  Engine& engine;
  std::int64_t actionFrame = 0;
};

}  // namespace nocturo

/*
 * Plays the game as a person would: it turns the names of objects into points on the screen,
 * presses them with one finger and steps the clock while each gesture lasts. Tap, Press, Take and
 * Use first go through GetReady, which waits out fades, adverts and scrolling, then swipe the
 * target into view if needed, and look up the point last, since one found earlier may have moved.
 * When a point cannot be reached, a PlayFailure tells what is in the way. TapAt and Drag note
 * their frame in actionFrame.
 */
#include "playtest/player.h"

#include <cmath>
#include <utility>

#include "engine/ui/widgets.h"
#include "playtest/failure.h"
#include "playtest/game_state.h"

namespace nocturo {
namespace {

constexpr char kAdvertClose[] = "advertClose";
constexpr char kPickUpButton[] = "btnItemOk";
constexpr char kRetryButton[] = "btnRetry";

constexpr int kFinger = 0;
constexpr int kPatienceFrames = Player::kPatienceSeconds * 60;
constexpr int kFramesInTap = 2;
constexpr int kMovesInDrag = 8;
constexpr int kMostSwipes = 40;
constexpr float kSwipeLength = 240;

// Begins with the object itself and climbs to the root. Null goes in and comes out without harm.
template <class T>
T* ComponentAbove(const Object* object) {
  while (object && !object->Get<T>()) object = object->Parent();
  return object ? object->Get<T>() : nullptr;
}

Rect ViewportOf(const ScrollView& view) {
  const Clip* clip = view.Owner().Get<Clip>();
  return clip ? view.Owner().WorldTransform().Bounds(clip->rect) : Screen().visible;
}

float PageWidth(const ScrollView& view) {
  const Clip* clip = view.Owner().Get<Clip>();
  return clip ? clip->rect.width : kDesignSize.x;
}

// The way to swipe so that the point comes into the view, if it is not there.
std::optional<Vec2> SwipeTowards(const ScrollView& view, Vec2 point) {
  // The direction is that of the finger, and the content follows it: a point beyond the right edge
  // needs a swipe to the left, {-1, 0}. For a view that scrolls both ways, the horizontal is put
  // right first.
  const Rect viewport = ViewportOf(view);
  if (view.horizontal && point.x < viewport.x) return Vec2{1, 0};
  if (view.horizontal && point.x > viewport.Right()) return Vec2{-1, 0};
  if (view.vertical && point.y < viewport.y) return Vec2{0, 1};
  if (view.vertical && point.y > viewport.Bottom()) return Vec2{0, -1};
  return std::nullopt;
}

std::vector<Vec2> ScrollPositions(Object& root) {
  std::vector<Vec2> positions;
  root.ForEach([&](Object& object) {
    if (const ScrollView* view = object.Get<ScrollView>()) positions.push_back(view->content->position);
  });
  return positions;
}

Vec2 ColliderCentre(const Object& object) {
  const std::optional<Rect> collider = Sight::Collider(object);
  if (!collider) throw PlayFailure("expected {} to have a collider, but it has none", object.name);
  return collider->Centre();
}

std::string Obstacle(const Sight& sight, Vec2 point) {
  if (!Screen().visible.Contains(point)) return "it is off the screen";
  const Object* hit = sight.At(point);
  if (!hit) return "nothing takes presses there";
  return fmt::format("a press there lands on {}{}", PathOf(*hit), IsMasked() ? " (the mask is up)" : "");
}

}  // namespace

void Player::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine.Step();
}

void Player::Wait(double seconds) {
  // The time is rounded to whole steps, so less than half a step waits for nothing.
  for (int frame = static_cast<int>(std::lround(seconds / kStepSeconds)); frame > 0; --frame) {
    Step();
    LookWhileWaiting(frame);
  }
}

// The condition is tested before each step, so one that already holds costs no time, and once more
// after the last step.
bool Player::WaitUntil(const std::function<bool()>& isTrue) {
  for (int frame = 0; frame < kPatienceFrames; ++frame) {
    if (isTrue()) return true;
    // Dismissing an advert steps the game by itself, so no further step is added in that round.
    if (!DismissAdvert()) Step();
    LookWhileWaiting(frame);
  }
  return isTrue();
}

void Player::LookWhileWaiting(int frame) {
  // Were kFramesBetweenLooks 10, the callback would run at the frames 9, 19, 29 and so on.
  if (whileWaiting && frame % kFramesBetweenLooks == kFramesBetweenLooks - 1) whileWaiting();
}

void Player::TapAt(Vec2 point, int frames) {
  const Vec2 pixel = ToPixel(point);
  engine.PointerDown(pixel, kFinger);
  Step(frames);
  engine.PointerUp(pixel, kFinger);
  // The action counts from the release, before the step in which the game gets to see it.
  actionFrame = engine.clock.frame;
  Step();
}

// The moves all fall into one frame, so that a contact on the way has a known time.
void Player::Drag(Vec2 from, Vec2 to) {
  engine.PointerDown(ToPixel(from), kFinger);
  Step();
  for (int i = 1; i <= kMovesInDrag; ++i) {
    engine.PointerMove(ToPixel(Lerp(from, to, static_cast<float>(i) / kMovesInDrag)), kFinger);
  }
  actionFrame = engine.clock.frame;
  Step();
  engine.PointerUp(ToPixel(to), kFinger);
  Step();
}

void Player::Swipe(Vec2 direction) {
  GetReady();
  SwipeIn(FindPagedView(), direction);
}

void Player::SwipeIn(const ScrollView* view, Vec2 direction) {
  const Rect area = view ? ViewportOf(*view) : engine.view.visible;
  // DragPoint is preferred to the plain centre of the view, which serves when it finds no point.
  const Vec2 middle = view ? Sight(engine).DragPoint(view->Owner(), area).value_or(area.Centre()) : area.Centre();
  Drag(middle, middle + direction * kSwipeLength);
  Settle();
}

void Player::Settle() {
  // A glide may begin a frame after it was asked for.
  constexpr int kStillFrames = 2;
  std::vector<Vec2> last = ScrollPositions(engine.world.Root());
  // Without a scroll view there is nothing to wait for and no frame passes. Otherwise two still
  // frames in a row are needed, and a movement sets the count back to zero. A scroll view that
  // appears or vanishes changes the list and counts as movement.
  for (int frame = 0, still = 0; !last.empty() && still < kStillFrames; ++frame) {
    if (frame == kPatienceFrames) throw PlayFailure("expected the view to settle, but it keeps moving");
    Step();
    const std::vector<Vec2> before = std::exchange(last, ScrollPositions(engine.world.Root()));
    still = before == last ? still + 1 : 0;
  }
}

void Player::Tap(const std::string& name, int times, int framesPerTap) {
  // Called for its effects of waiting and swiping. Its answer is dropped, because RequirePoint
  // below throws with the reason.
  CanReach(name);
  for (int i = 0; i < times; ++i) {
    if (i > 0) Step(framesPerTap - kFramesInTap);
    // The point is looked up anew for each tap, since the tap before may have moved the object.
    TapAt(RequirePoint(name));
  }
}

// Presses the middle of the object even if something lies over it, where Tap insists on a point
// that reaches it. A name that is not in sight still throws.
void Player::Press(const std::string& name) {
  CanReach(name);
  TapAt(Sight::Middle(Locate(name)));
}

void Player::Take(const std::string& name, int frames) {
  CanReach(name);
  TapAt(RequirePoint(name), frames);
  TapAt(AwaitPoint(kPickUpButton));
}

void Player::Use(const std::string& itemTag, const std::string& name) {
  GetReady();
  // The collider's centre is brought into view rather than the object's middle, because that is
  // where the item is dropped.
  BringIntoView(name, ColliderCentre);
  // Taken after the swipes, which change what lies where.
  const Sight sight(engine);
  const Vec2 target = ColliderCentre(Locate(name));
  const Object* slot = FindWithTag(itemTag);
  if (!slot) throw PlayFailure("expected {} in the bar, but it holds [{}]", itemTag, fmt::join(BarEntries(), " "));
  const std::optional<Vec2> grip = sight.TouchPoint(*slot);
  if (!grip) throw PlayFailure("expected to reach {}, but {}", itemTag, Obstacle(sight, Sight::Middle(*slot)));
  if (!engine.view.visible.Contains(target)) throw PlayFailure("expected to reach {}, but it is off the screen", name);
  Drag(*grip, target);
}

void Player::Retry() {
  const Vec2 point = AwaitPoint(kRetryButton);
  // The reference becomes null when this very button is destroyed. Asking by name could find a
  // button of the same name in the newly loaded scene.
  const Ref<Object> button = Locate(kRetryButton);
  TapAt(point);
  if (!WaitUntil([&] { return !button; })) throw PlayFailure("expected the scene to be loaded again, but it stayed");
  Step();
}

// Swipes if no point is reachable yet. A name that is not in sight then makes BringIntoView throw,
// so false means that the object is in sight but covered or out of reach.
bool Player::CanReach(const std::string& name) {
  GetReady(name);
  if (!ReachablePoint(name)) BringIntoView(name, Sight::Middle);
  return ReachablePoint(name).has_value();
}

ScrollView* Player::FindPagedView() {
  ScrollView* topmost = nullptr;
  engine.world.Root().ForEach([&](Object& object) {
    ScrollView* view = object.Get<ScrollView>();
    // Later matches replace earlier ones, so the last active horizontal view in the order of the
    // walk wins.
    if (view && view->horizontal && object.IsActive()) topmost = view;
  });
  return topmost;
}

ScrollView& Player::PagedView() {
  ScrollView* view = FindPagedView();
  if (!view) throw PlayFailure("expected a paged view, but scene {} shows none", ActiveSceneName());
  return *view;
}

int Player::PageCount() { return static_cast<int>(std::lround(PagedView().contentSize.x / PageWidth(PagedView()))); }

// Pages count from 0, and the content moves left as they go up: x = -1280 with a page width of 640
// is page 2.
int Player::Page() { return static_cast<int>(std::lround(-PagedView().content->position.x / PageWidth(PagedView()))); }

void Player::GoToPage(int page) {
  GetReady();
  for (int swipes = 0; Page() != page; ++swipes) {
    const int before = Page();
    SwipeIn(&PagedView(), {page > before ? -1.0f : 1.0f, 0});
    // A swipe that leaves the page as it was means the end of the view or something in the way, so
    // trying again would not help.
    if (Page() == before || swipes == kMostSwipes) {
      throw PlayFailure("expected to swipe to page {}, but the view stays on page {}{}", page, Page(),
                        IsMasked() ? " (the mask is up)" : "");
    }
  }
}

// Nobody touches a screen that is fading or gliding, and an advert has to go first.
void Player::GetReady(std::string_view target) {
  // The advert may stay if its close button is the target itself. Otherwise WaitUntil dismisses it
  // while it waits.
  const auto isClear = [&] { return !IsFading() && (target == kAdvertClose || !Find(kAdvertClose)); };
  if (!WaitUntil(isClear)) throw PlayFailure("expected a clear screen, but a fade or an advert stays on it");
  Settle();
  if (beforeAction) beforeAction();
}

// Judged by what takes a press at the centre of the screen: the screen is fading if that object or
// one above it has a ScreenFade.
bool Player::IsFading() { return ComponentAbove<ScreenFade>(Sight(engine).At(engine.view.visible.Centre())); }

bool Player::DismissAdvert() {
  const std::optional<Vec2> point = Find(kAdvertClose) ? ReachablePoint(kAdvertClose) : std::nullopt;
  if (!point) return false;
  // TapAt overwrites actionFrame. Putting it back keeps `elapsed` counting from the player's own
  // action.
  const std::int64_t ownAction = actionFrame;
  TapAt(*point);
  actionFrame = ownAction;
  return true;
}

Vec2 Player::AwaitPoint(const std::string& name) {
  // The result is dropped: if time ran out, RequirePoint throws and names the obstacle.
  WaitUntil([&] { return ReachablePoint(name).has_value(); });
  return RequirePoint(name);
}

Object& Player::Locate(const std::string& name) {
  const Sight sight(engine);
  if (const auto named = sight.Named(name); !named.empty()) return *named.front()->object;
  const bool exists = SceneHas(engine, name);
  throw PlayFailure("expected {} to be shown, but {} in scene {}", name,
                    exists ? "it is hidden" : "there is no such object", ActiveSceneName());
}

std::optional<Vec2> Player::ReachablePoint(const std::string& name) {
  const Sight sight(engine);
  // Several objects may share the name, so one that is covered does not hide another that can be
  // pressed.
  for (const Placement* placement : sight.Named(name)) {
    if (const auto point = sight.TouchPointWithin(*placement->object)) return point;
  }
  return std::nullopt;
}

Vec2 Player::RequirePoint(const std::string& name) {
  if (const auto point = ReachablePoint(name)) return *point;
  const Vec2 middle = Sight::Middle(Locate(name));
  throw PlayFailure("expected to reach {} at {:.0f} {:.0f}, but {}", name, middle.x, middle.y,
                    Obstacle(Sight(engine), middle));
}

void Player::BringIntoView(const std::string& name, const std::function<Vec2(const Object&)>& pointOf) {
  for (int swipes = 0; swipes < kMostSwipes; ++swipes) {
    // Located anew in each round, since a swipe steps the game and the object may be gone or
    // replaced.
    const Object& object = Locate(name);
    // The search starts at the parent, so a scroll view that is itself the target is not swiped in
    // its own area. The Ref tells after the swipe whether the view still exists.
    const Ref<ScrollView> view = ComponentAbove<ScrollView>(object.Parent());
    const std::optional<Vec2> direction = view ? SwipeTowards(*view, pointOf(object)) : std::nullopt;
    if (!direction) return;
    const Vec2 before = view->content->position;
    SwipeIn(view.Get(), *direction);
    // A view that did not move is at its end or blocked. This returns without an error, and the
    // caller finds out whether the point can be reached.
    if (!view || view->content->position == before) return;
  }
}

}  // namespace nocturo

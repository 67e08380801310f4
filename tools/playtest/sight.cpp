/*
 * Works out where a press would land, from a list of placed objects taken once when a Sight is
 * built. Names are matched against that list, and points are found by trying places in a box and
 * asking which object the engine's own router picks there. The searches for a touch or a drag
 * share one probing routine and differ only in the hits they accept. Nothing here moves the game,
 * and the placements point at live objects, so a Sight must not be kept while the scene changes.
 */
#include "playtest/sight.h"

#include <algorithm>
#include <cmath>

#include "engine/input/box_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace nocturo {
namespace {

// A grid of places in a box, as shares of its size from its centre, the nearest first.
const std::vector<Vec2>& ProbeOffsets() {
  // Built once and shared by all searches. The 15 by 15 grid has 225 places, from -7/15 to 7/15 of
  // the size, so no probe falls on the edge of the box. The sort puts {0, 0} first, and being
  // stable it keeps ties in row order, which makes results repeatable.
  static const std::vector<Vec2> offsets = [] {
    constexpr int kReach = 7;
    std::vector<Vec2> grid;
    for (int y = -kReach; y <= kReach; ++y) {
      for (int x = -kReach; x <= kReach; ++x) {
        grid.push_back(Vec2{static_cast<float>(x), static_cast<float>(y)} * (1.0f / (2 * kReach + 1)));
      }
    }
    std::ranges::stable_sort(grid, {}, &Vec2::Length);
    return grid;
  }();
  return offsets;
}

// Climbs from the hit object to the nearest one, itself included, with an active component that
// takes drags; null if there is none.
const Object* DragTarget(const Object* hit) {
  const auto takesDrags = [](const auto& component) {
    return component->IsActiveAndEnabled() && component->TakesDrags();
  };
  while (hit && std::ranges::none_of(hit->Components(), takesDrags)) hit = hit->Parent();
  return hit;
}

}  // namespace

bool TakesTaps(Object& object) { return PointerRouter::TapTarget(&object) == &object; }

bool IsWithin(const Object* object, const Object& ancestor) {
  while (object && object != &ancestor) object = object->Parent();
  return object != nullptr;
}

// Matches from the last name upwards, and other objects may lie between the names. For
// "locker/door", a "door" has "/door" cut off the path, and then any ancestor may match "locker".
// The whole path is compared first, so a name that itself contains a slash can match too.
bool HasPath(const Object& object, std::string_view path) {
  if (object.name == path) return true;
  if (!path.ends_with("/" + object.name)) return false;
  path.remove_suffix(object.name.size() + 1);
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    // A failed match goes on to higher ancestors, since a second one of the same name further up
    // may fit the rest of the path.
    if (HasPath(*above, path)) return true;
  }
  return false;
}

bool SceneHas(Engine& engine, std::string_view path) {
  return engine.world.Root().Search([&](Object& object) { return HasPath(object, path); }) != nullptr;
}

std::string PathOf(const Object& object) {
  std::string path = object.name.empty() ? "(unnamed)" : object.name;
  for (const Object* above = object.Parent(); above; above = above->Parent()) {
    if (!above->name.empty()) path.insert(0, above->name + "/");
  }
  return path;
}

Sight::Sight(Engine& engine) : view(engine.view), placements(PlaceObjects(engine.world.Root(), engine.view)) {
  // The root has no parent; it only holds the scene, so it is kept out of searches by name and out
  // of reports.
  std::erase_if(placements, [](const Placement& placement) { return !placement.object->Parent(); });
}

// The pointers lead into `placements` and die with this Sight.
std::vector<const Placement*> Sight::Named(std::string_view path) const {
  std::vector<const Placement*> named;
  for (const Placement& placement : placements) {
    if (HasPath(*placement.object, path)) named.push_back(&placement);
  }
  return named;
}

const Placement* Sight::Shown(std::string_view path) const {
  for (const Placement* placement : Named(path)) {
    if (placement->alpha > 0) return placement;
  }
  return nullptr;
}

std::optional<Vec2> Sight::TouchPoint(const Object& object) const {
  // A hit on another object counts if its tap is passed on to this one, as with a picture inside a
  // button.
  return FindPointOn(object, [&](Object& hit) { return &hit == &object || PointerRouter::TapTarget(&hit) == &object; });
}

std::optional<Vec2> Sight::TouchPointWithin(const Object& object) const {
  // A point that reaches the object itself is preferred; a descendant with taps of its own is only
  // the second choice.
  if (const auto own = TouchPoint(object)) return own;
  return FindPointOn(object, [&](Object& hit) { return IsWithin(&hit, object); });
}

std::optional<Vec2> Sight::DragPoint(const Object& object, const Rect& area) const {
  return FindPoint(area, [&](Object& hit) { return DragTarget(&hit) == &object; });
}

std::vector<Vec2> Sight::Reachable(const std::function<bool(Object&)>& test) const {
  std::vector<Vec2> points;
  for (const Placement& placement : placements) {
    if (!test(*placement.object)) continue;
    const Vec2 middle = Middle(*placement.object);
    // Something drawn in front may take the press at the middle; the object is then left out, even
    // if another part of it is free.
    Object* hit = At(middle);
    if (hit == placement.object || PointerRouter::TapTarget(hit) == placement.object) points.push_back(middle);
  }
  return points;
}

std::vector<Vec2> Sight::ColliderMiddles() const {
  std::vector<Vec2> middles;
  for (const Placement& placement : placements) {
    const std::optional<Rect> collider = Collider(*placement.object);
    if (collider && placement.clip.Contains(collider->Centre())) middles.push_back(collider->Centre());
  }
  return middles;
}

std::optional<Vec2> Sight::FindPointOn(const Object& object, const HitTest& accepts) const {
  for (const Placement& part : placements) {
    if (!IsWithin(part.object, object)) continue;
    const Image* image = part.object->Get<Image>();
    // Asking `accepts` about the part itself first spares up to 225 picks on a part whose own hit
    // would not do.
    if (!image || !image->hit || !accepts(*part.object)) continue;
    if (const auto point = FindPoint(part.transform.Bounds(image->HitBox()).Intersection(part.clip), accepts))
      return point;
  }
  return std::nullopt;
}

std::optional<Vec2> Sight::FindPoint(const Rect& area, const HitTest& accepts) const {
  const Rect visible = area.Intersection(view.visible);
  if (visible.IsEmpty()) return std::nullopt;
  for (const Vec2 offset : ProbeOffsets()) {
    const Vec2 pixel = view.toPixels.Apply(visible.Centre() + offset * visible.Size());
    // Rounded to a whole pixel and turned back before the test, so the point that is tested is
    // exactly the one returned. In a box 30 wide around 100, at one pixel to a unit, the places
    // across are 2 apart, from 86 to 114.
    const Vec2 point = view.ToDesign({std::round(pixel.x), std::round(pixel.y)});
    if (Object* hit = At(point); hit && accepts(*hit)) return point;
  }
  return std::nullopt;
}

// Later lines overrule earlier ones: a picture's box wins over the text's, and that over the
// clip's. An image that draws nothing but takes presses counts with its hit box.
Rect Sight::Bounds(const Object& object) {
  Rect box;
  if (const Clip* clip = object.Get<Clip>()) box = clip->rect;
  if (Text* text = object.Get<Text>()) box = text->Bounds();
  if (const Image* image = object.Get<Image>())
    box = image->Box().IsEmpty() && image->hit ? image->HitBox() : image->Box();
  return object.WorldTransform().Bounds(box);
}

// A disabled trigger counts as no collider.
std::optional<Rect> Sight::Collider(const Object& object) {
  const BoxTrigger* trigger = object.Get<BoxTrigger>();
  if (!trigger || !trigger->IsEnabled()) return std::nullopt;
  return object.WorldTransform().Bounds(trigger->Box());
}

Vec2 Sight::Middle(const Object& object) {
  const Image* image = object.Get<Image>();
  return image && image->hit ? object.WorldTransform().Apply(image->HitBox().Centre()) : Bounds(object).Centre();
}

}  // namespace nocturo

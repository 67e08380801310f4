#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace nocturo {

// What is on the screen at one moment; it is out of date after the next frame. Places are in design units.
class Sight {
 public:
  explicit Sight(Engine& engine);

  // Every active object, in drawing order.
  const std::vector<Placement>& Placements() const { return placements; }
  // The active objects of that name. "locker/door" is a door somewhere below a locker.
  std::vector<const Placement*> Named(std::string_view path) const;
  // The first of those that is not faded out, or null.
  const Placement* Shown(std::string_view path) const;

  // The topmost object that takes a press at the point.
  Object* At(Vec2 point) const { return PointerRouter::Pick(placements, point); }
  // A point, on a whole pixel and as near the middle as can be, where a press reaches the object.
  std::optional<Vec2> TouchPoint(const Object& object) const;
  // The same, but a press on one of its descendants will do.
  std::optional<Vec2> TouchPointWithin(const Object& object) const;
  // A point where a moving finger drags the object.
  std::optional<Vec2> DragPoint(const Object& object, const Rect& area) const;
  // Points at which a press reaches an object that passes the test: the middle of each, which will do nearly always
  // and is much cheaper than a search.
  std::vector<Vec2> Reachable(const std::function<bool(Object&)>& test) const;
  // The middles of the colliders that lie in their clips, where a dragged item would touch them.
  std::vector<Vec2> ColliderMiddles() const;

  // The box around what the object draws or clips; without either, its origin.
  static Rect Bounds(const Object& object);
  static std::optional<Rect> Collider(const Object& object);
  // The middle of where it takes presses, or else of its bounds.
  static Vec2 Middle(const Object& object);

 private:
  using HitTest = std::function<bool(Object& hit)>;

  std::optional<Vec2> FindPoint(const Rect& area, const HitTest& accepts) const;
  std::optional<Vec2> FindPointOn(const Object& object, const HitTest& accepts) const;

  const View& view;
  std::vector<Placement> placements;
};

// Whether a press on the object taps it.
bool TakesTaps(Object& object);
bool HasPath(const Object& object, std::string_view path);
// Whether the object is the ancestor or lies below it.
bool IsWithin(const Object* object, const Object& ancestor);
// Whether the scene has such an object, shown or not.
bool SceneHas(Engine& engine, std::string_view path);
// The object's name after those of its named ancestors, for messages.
std::string PathOf(const Object& object);

}  // namespace nocturo

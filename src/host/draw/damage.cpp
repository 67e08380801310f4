#include "host/draw/damage.h"

#include <algorithm>
#include <span>

namespace nocturo {
namespace {

// The smooth edge of a turned quad reaches a little beyond its corners.
constexpr float kFringe = 2;

class Area {
 public:
  void Add(const Quad& quad) {
    for (const Vertex& corner : quad.corners) {
      const Vec2 point = corner.position;
      least = {std::min(least.x, std::max(point.x, quad.clip.x)), std::min(least.y, std::max(point.y, quad.clip.y))};
      most = {std::max(most.x, std::min(point.x, quad.clip.Right())),
              std::max(most.y, std::min(point.y, quad.clip.Bottom()))};
    }
  }

  Rect Box() const {
    const Vec2 corner{std::floor(least.x) - kFringe, std::floor(least.y) - kFringe};
    return {corner.x, corner.y, std::ceil(most.x) + kFringe - corner.x, std::ceil(most.y) + kFringe - corner.y};
  }

 private:
  static constexpr float kFar = 1e6;
  Vec2 least{kFar, kFar};
  Vec2 most{-kFar, -kFar};
};

}  // namespace

Rect ChangedArea(const DrawList& before, const DrawList& after) {
  const Rect whole{0, 0, after.size.x, after.size.y};
  if (before.size != after.size || before.background != after.background) return whole;

  // With the common end set aside, quads that came or went do not shift the comparison of the rest.
  std::span<const Quad> old = before.quads;
  std::span<const Quad> now = after.quads;
  while (!old.empty() && !now.empty() && old.back() == now.back()) {
    old = old.first(old.size() - 1);
    now = now.first(now.size() - 1);
  }
  Area area;
  for (std::size_t i = 0; i < std::max(old.size(), now.size()); ++i) {
    if (i < old.size() && i < now.size() && old[i] == now[i]) continue;
    if (i < old.size()) area.Add(old[i]);
    if (i < now.size()) area.Add(now[i]);
  }
  return area.Box().Intersection(whole);
}

DrawList Cropped(DrawList frame, const Rect& area) {
  frame.size = area.Size();
  for (Quad& quad : frame.quads) {
    quad.clip = quad.clip.Intersection(area);
    quad.clip.x -= area.x;
    quad.clip.y -= area.y;
    for (Vertex& corner : quad.corners) corner.position = corner.position - area.Corner();
  }
  std::erase_if(frame.quads, [](const Quad& quad) { return quad.clip.IsEmpty(); });
  return frame;
}

}  // namespace nocturo

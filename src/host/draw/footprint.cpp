/*
 * Works out which whole pixels a quad may change. The corners give a map from the quad's unit
 * square to the canvas, the map gives an upright box, and the box becomes columns and rows by
 * testing pixel centres. A quad that fails a check on the way yields an empty box.
 */
#include "host/draw/footprint.h"

#include <algorithm>
#include <cmath>

namespace nocturo {
namespace {

// The first pixel whose centre lies at or beyond the coordinate.
int FirstPixelFrom(float coordinate) {
  constexpr float kFar = 1e9;
  // The centre of pixel n is n + 0.5, so 2.5 gives 2 and 2.6 gives 3. Rectangles that share an
  // edge thus share no pixel. The clamp keeps the cast within an int.
  return static_cast<int>(std::ceil(std::clamp(coordinate, -kFar, kFar) - 0.5f));
}

}  // namespace

PixelBox PixelBox::Within(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

Rect PixelBox::ToRect() const {
  if (IsEmpty()) return {};
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(Width()), static_cast<float>(Height())};
}

PixelBox PixelsIn(const Rect& area) {
  return {FirstPixelFrom(area.x), FirstPixelFrom(area.y), FirstPixelFrom(area.Right()), FirstPixelFrom(area.Bottom())};
}

bool IsFinite(const Quad& quad) {
  return std::ranges::all_of(quad.corners, [](const Vertex& corner) {
    const auto [position, uv, color] = corner;
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(uv.x) && std::isfinite(uv.y) &&
           std::isfinite(color.r) && std::isfinite(color.g) && std::isfinite(color.b) && std::isfinite(color.a);
  });
}

PixelBox Footprint(const Quad& quad, const Rect& shares) {
  if (!IsFinite(quad)) return {};
  const std::array<Vertex, 4>& corners = quad.corners;
  // The rasteriser's own map, to the last bit: it follows each row of the quad from the box's left.
  const Transform toPixels{corners[1].position - corners[0].position, corners[3].position - corners[0].position,
                           corners[0].position};
  const bool isShaded =
      std::ranges::any_of(corners, [&](const Vertex& corner) { return corner.color != corners[0].color; });
  // The first corner's colour speaks for the quad only when all four agree; a shaded quad may show
  // elsewhere.
  if (toPixels.IsFlat() || (ToPixel(corners[0].color) == 0 && !isShaded)) return {};
  const bool isTurned = toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0;
  const Rect box = toPixels.Bounds(shares);
  const Rect reach = isTurned ? box.AtLeast(box.Size() + Vec2{2, 2}) : box;
  // Finite corners can still overflow when subtracted, and a sum is not finite if either part is
  // not.
  if (!std::isfinite(reach.x + reach.y) || !std::isfinite(reach.width + reach.height)) return {};
  return PixelsIn(reach);
}

PixelBox FootprintOn(const Quad& quad, Canvas canvas) { return Footprint(quad).Within(ClipOn(quad, canvas)); }

}  // namespace nocturo

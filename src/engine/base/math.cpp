/*
 * Holds the rectangle and affine-map operations too long for the header. Rectangles are a corner
 * and a size, so results are worked out as edges and turned back into sizes.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <numbers>

namespace nocturo {

Rect Rect::Intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float top = std::max(y, other.y);
  // Rectangles that do not meet give a negative size, which Overlaps relies on: spans 0 to 10 and
  // 15 to 20 give a width of -5.
  return {left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
}

Rect Rect::Union(const Rect& other) const {
  if (IsEmpty()) return other;
  if (other.IsEmpty()) return *this;
  const float left = std::min(x, other.x);
  const float top = std::min(y, other.y);
  return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

Rect Rect::AtLeast(Vec2 size) const {
  const Vec2 grown{std::max(width, size.x), std::max(height, size.y)};
  // Half the growth goes to each side: x 10 and width 20, grown to 50, move x to -5.
  return {x - (grown.x - width) / 2, y - (grown.y - height) / 2, grown.x, grown.y};
}

Transform Transform::Of(Vec2 position, float degrees, Vec2 scale) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  // Most things stand upright, and the sine and cosine of 0 are exact.
  const float sine = degrees == 0 ? 0.0f : std::sin(radians);
  const float cosine = degrees == 0 ? 1.0f : std::cos(radians);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 across = xAxis * rect.width;
  const Vec2 down = yAxis * rect.height;
  const Vec2 corner = Apply(rect.Corner());
  // A turn or a negative scale can make an edge run left or up, and only then must the corner move
  // back.
  return {corner.x + std::min(across.x, 0.0f) + std::min(down.x, 0.0f),
          corner.y + std::min(across.y, 0.0f) + std::min(down.y, 0.0f), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

Transform Transform::Inverse() const {
  if (IsFlat()) return {};
  const float factor = 1 / Determinant();
  Transform inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor, {}};
  // Uses the inverse axes just set, so it must follow them. Scale 2 with origin 6 inverts to scale
  // 0.5 with origin -3.
  inverse.origin = inverse.ApplyToVector(origin) * -1.0f;
  return inverse;
}

Transform Transform::operator*(const Transform& inner) const {
  // The inner map acts first. Its axes are directions, so they do not take on this map's origin.
  return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
}

}  // namespace nocturo

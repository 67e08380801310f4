#pragma once

#include <cmath>

namespace nocturo {

// A point or a distance. As on the screen, y grows downwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  float Length() const { return std::hypot(x, y); }
};

// The size that every scene is laid out for.
inline constexpr Vec2 kDesignSize{640, 1136};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  bool operator==(const Rect&) const = default;
  float Right() const { return x + width; }
  float Bottom() const { return y + height; }
  Vec2 Corner() const { return {x, y}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return {x + width / 2, y + height / 2}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vec2 point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom(); }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const;
  // The least rectangle that holds both. An empty one adds nothing.
  Rect Union(const Rect& other) const;
  // Grown about its centre until it has at least this size.
  Rect AtLeast(Vec2 size) const;
};

// Channels run from 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kInk{0x3a / 255.0f, 0x2a / 255.0f, 0x35 / 255.0f, 1};

inline float Lerp(float from, float to, float t) { return std::lerp(from, to, t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// An affine map, given by the images of the two unit vectors and of the origin.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns clockwise, then moves.
  static Transform Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  // The upright box around the mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  bool IsFlat() const { return Determinant() == 0; }
  // The identity for a flat map, which has no inverse.
  Transform Inverse() const;
  Transform operator*(const Transform& inner) const;

 private:
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

}  // namespace nocturo

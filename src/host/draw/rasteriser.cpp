#include "host/draw/rasteriser.h"

#include <algorithm>
#include <cmath>

namespace nocturo {
namespace {

constexpr Pixel kWhitePixel = 0xffffffff;
constexpr float kFarLeft = -(1 << 24);

// A texture coordinate with 16 bits of fraction.
using Fixed = std::int64_t;
Fixed ToFixed(float texels) { return std::llround(texels * 65536.0); }

inline Pixel Sample(const Pixmap& texture, Fixed u, Fixed v) {
  u = std::clamp<Fixed>(u, 0, Fixed{texture.width - 1} << 16);
  v = std::clamp<Fixed>(v, 0, Fixed{texture.height - 1} << 16);
  const unsigned across = u >> 8 & 0xff;
  const unsigned down = v >> 8 & 0xff;
  // A neighbour without weight is not read, which keeps the last row and column inside the texture.
  const int right = across ? 1 : 0;
  const Pixel* upper = texture.Row(static_cast<int>(v >> 16)) + (u >> 16);
  const Pixel* lower = down ? upper + texture.width : upper;
  // Most of a cartoon is flat colour.
  if (((upper[0] ^ upper[right]) | (upper[0] ^ lower[0]) | (upper[0] ^ lower[right])) == 0) return upper[0];
  return Narrow(
      Mix(Mix(Widen(upper[0]), Widen(upper[right]), across), Mix(Widen(lower[0]), Widen(lower[right]), across), down));
}

inline Pixel Tinted(Pixel pixel, Pixel tint) {
  if (tint == kWhitePixel || pixel == 0) return pixel;
  Pixel product = 0;
  for (const int shift : {0, 8, 16, 24})
    product |= ((pixel >> shift & 0xff) * ((tint >> shift & 0xff) + 1) >> 8) << shift;
  return product;
}

inline Pixel Over(Pixel source, Pixel below) {
  const unsigned alpha = source >> 24;
  if (alpha == 255) return source;
  if (alpha == 0) return below;
  return source + Narrow(Mix(Widen(below), 0, alpha));
}

// The first pixel whose centre lies at or beyond the coordinate.
int FirstPixelFrom(float coordinate) { return static_cast<int>(std::ceil(coordinate - 0.5f)); }

// Draws one quad row by row. A "share" is a place in the quad, from 0 0 at its first corner to 1 1 at the third.
class QuadScan {
 public:
  QuadScan(const Quad& quad, const Pixmap* texture)
      : corners(quad.corners),
        texture(texture),
        toPixels{corners[1].position - corners[0].position, corners[3].position - corners[0].position,
                 corners[0].position},
        toShare(toPixels.Inverse()),
        thickness{1 / std::hypot(toShare.xAxis.x, toShare.yAxis.x), 1 / std::hypot(toShare.xAxis.y, toShare.yAxis.y)},
        isTurned(toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0),
        isShaded(std::ranges::any_of(corners, [&](const Vertex& corner) { return corner.color != corners[0].color; })),
        tint(ToPixel(corners[0].color)) {}

  void Draw(const Rect& clip, Pixmap& canvas) const {
    if (toPixels.IsFlat() || (tint == 0 && !isShaded)) return;
    const Rect bounds = Bounds();
    const Rect area = bounds.Intersection(clip);
    if (area.IsEmpty() || !std::isfinite(area.width + area.height)) return;
    // Every row is worked out from the quad's own first column, so that a clip decides which pixels are drawn but
    // not what they become: a part redrawn comes out as in the whole frame.
    // A quad that reaches absurdly far to the left counts from a column that an int can hold.
    const int first = FirstPixelFrom(std::max(bounds.x, kFarLeft));
    for (int y = FirstPixelFrom(area.y); y < FirstPixelFrom(area.Bottom()); ++y) {
      DrawRow(canvas.Row(y), y, first, FirstPixelFrom(area.x), FirstPixelFrom(area.Right()));
    }
  }

 private:
  Rect Bounds() const {
    const Rect box = toPixels.Bounds({0, 0, 1, 1});
    return isTurned ? box.AtLeast(box.Size() + Vec2{2, 2}) : box;
  }

  // From shares to texels, in which the centre of the first texel is 0 0.
  Transform ToTexels() const {
    const Vec2 size{static_cast<float>(texture->width), static_cast<float>(texture->height)};
    const Vec2 uv = corners[0].uv;
    return {(corners[1].uv - uv) * size, (corners[3].uv - uv) * size, uv * size - Vec2{0.5f, 0.5f}};
  }

  // The share of a pixel that lies inside the quad.
  float Coverage(Vec2 share) const {
    const float inside =
        std::min(std::min(share.x, 1 - share.x) * thickness.x, std::min(share.y, 1 - share.y) * thickness.y);
    return std::clamp(inside + 0.5f, 0.0f, 1.0f);
  }

  Pixel TintAt(Vec2 share) const {
    const float coverage = isTurned ? Coverage(share) : 1;
    if (coverage == 0) return 0;
    if (coverage == 1 && !isShaded) return tint;
    const Color color = Lerp(Lerp(corners[0].color, corners[1].color, share.x),
                             Lerp(corners[3].color, corners[2].color, share.x), share.y);
    return ToPixel(color.WithAlpha(color.a * coverage));
  }

  // From `left` to `right`, counting from the column `first`.
  void DrawRow(Pixel* row, int y, int first, int left, int right) const {
    const Vec2 start = toShare.Apply({static_cast<float>(first) + 0.5f, static_cast<float>(y) + 0.5f});
    const int skipped = left - first;
    if (isTurned || isShaded) {
      Blend(row + left, right - left, start, skipped,
            [&](int x) { return TintAt(start + toShare.xAxis * static_cast<float>(skipped + x)); });
    } else {
      Blend(row + left, right - left, start, skipped, [even = tint](int) { return even; });
    }
  }

  void Blend(Pixel* target, int count, Vec2 start, int skipped, auto tintOf) const {
    if (!texture) {
      for (int x = 0; x < count; ++x) target[x] = Over(tintOf(x), target[x]);
      return;
    }
    const Transform toTexels = ToTexels();
    const Vec2 first = toTexels.Apply(start);
    const Vec2 stride = toTexels.ApplyToVector(toShare.xAxis);
    // Half a filter step absorbs rounding, so that a glyph drawn pixel for pixel is copied exactly.
    const Fixed du = ToFixed(stride.x);
    const Fixed dv = ToFixed(stride.y);
    Fixed u = ToFixed(first.x) + 128 + skipped * du;
    Fixed v = ToFixed(first.y) + 128 + skipped * dv;
    for (int x = 0; x < count; ++x, u += du, v += dv) {
      if (const Pixel shade = tintOf(x)) target[x] = Over(Tinted(Sample(*texture, u, v), shade), target[x]);
    }
  }

  const std::array<Vertex, 4>& corners;
  const Pixmap* texture;
  Transform toPixels;
  Transform toShare;
  Vec2 thickness;  // pixels between opposite edges
  bool isTurned;
  bool isShaded;
  Pixel tint;
};

}  // namespace

void Rasterise(const Quad& quad, const Pixmap* texture, Pixmap& canvas) {
  if (texture && texture->pixels.empty()) return;
  const Rect whole{0, 0, static_cast<float>(canvas.width), static_cast<float>(canvas.height)};
  QuadScan(quad, texture).Draw(quad.clip.Intersection(whole), canvas);
}

}  // namespace nocturo

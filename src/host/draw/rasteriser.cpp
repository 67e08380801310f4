#include "host/draw/rasteriser.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "host/draw/blend.h"

namespace nocturo {
namespace {

constexpr Pixel kWhitePixel = 0xffffffff;

using Fixed = QuadScan::Fixed;
using Span = QuadScan::Span;

Fixed ToFixed(float texels) { return std::llround(texels * 65536.0); }

// The pixels x of [0, count) at which `start + x * step` lies in [0, limit).
Span Within(Fixed start, Fixed step, Fixed limit, int count) {
  if (step == 0) return start >= 0 && start < limit ? Span{0, count} : Span{0, 0};
  // The first x at which the coordinate has reached `at`, going up, or has fallen below it, going down.
  const auto firstFrom = [&](Fixed at) {
    const Fixed distance = step > 0 ? at - start : start - at + 1;
    const Fixed speed = step > 0 ? step : -step;
    return distance <= 0 ? Fixed{0} : (distance + speed - 1) / speed;
  };
  const Fixed from = step > 0 ? firstFrom(0) : firstFrom(limit);
  const Fixed to = step > 0 ? firstFrom(limit) : firstFrom(0);
  const auto column = [&](Fixed x) { return static_cast<int>(std::clamp<Fixed>(x, 0, count)); };
  return {column(from), std::max(column(from), column(to))};
}

// Asks for a texel that will soon be read; one beyond the texture is asked for at its edge.
void Prefetch(const Pixel* texels, std::ptrdiff_t texel, std::ptrdiff_t last) {
  __builtin_prefetch(texels + std::clamp<std::ptrdiff_t>(texel, 0, last));
}

// The first column after `from`, before `end`, whose bit is not `isFlat`; `end` if there is none.
int NextUnlike(const std::uint64_t* bits, int from, bool isFlat, int end) {
  const std::uint64_t flip = isFlat ? ~std::uint64_t{0} : 0;
  for (int column = from + 1; column < end; column = (column | 63) + 1) {
    const std::uint64_t unlike = (bits[column >> 6] ^ flip) >> (column & 63);
    if (unlike != 0) return std::min(end, column + std::countr_zero(unlike));
  }
  return end;
}

// The last column before `from` whose bit is not `isFlat`; -1 if there is none.
int PreviousUnlike(const std::uint64_t* bits, int from, bool isFlat) {
  const std::uint64_t flip = isFlat ? ~std::uint64_t{0} : 0;
  for (int column = from - 1; column >= 0; column = (column & ~63) - 1) {
    const std::uint64_t unlike = (bits[column >> 6] ^ flip) << (63 - (column & 63));
    if (unlike != 0) return column - std::countl_zero(unlike);
  }
  return -1;
}

// Filters `count` pixels along a line through the texture, from u v on, each of whose four texels lies inside it: away
// from its last column and row. A neighbour without weight is read but changes nothing.
//
// Most of a cartoon is flat colour, which any filter leaves as it is. So the line is followed a texture row at a time,
// in stretches of columns that the texture marks as flat, or not: a flat stretch is filled with its colour without a
// texel read, and only the others are filtered. A moving picture is read anew each frame, mostly from beyond the
// processor's caches, so the texels that the row of pixels below will read there, `below` texels on, are asked for
// ahead.
void FilterInside(const Pixmap& texture, Fixed u, Fixed v, Fixed du, Fixed dv, std::ptrdiff_t below, Pixel tint,
                  int count, Pixel* __restrict out) {
  constexpr int kHintEvery = 8;  // pixels
  const Pixel* texels = texture.pixels.data();
  const std::ptrdiff_t stride = texture.width;
  const std::ptrdiff_t last = std::ssize(texture.pixels) - 1;
  const int columns = texture.width - 1;  // that have bits
  // Along the line, `u * sign` only grows.
  const Fixed sign = du < 0 ? -1 : 1;
  int x = 0;
  while (x < count) {
    const auto row = static_cast<int>(v >> 16);
    const int rowEnd = dv == 0 ? count : x + Within(v & 0xffff, dv, Fixed{1} << 16, count - x).to;
    const std::uint64_t* bits =
        texture.flat.empty() ? nullptr : texture.flat.data() + std::ptrdiff_t{row} * texture.flatWords;
    while (x < rowEnd) {
      const auto column = static_cast<int>(u >> 16);
      const bool isFlat = bits && (bits[column >> 6] >> (column & 63) & 1);
      // The stretch ends where `u * sign` reaches the limit.
      Fixed limit = std::numeric_limits<Fixed>::max();
      if (bits && du > 0) limit = Fixed{NextUnlike(bits, column, isFlat, columns)} << 16;
      if (bits && du < 0) limit = 1 - (Fixed{PreviousUnlike(bits, column, isFlat) + 1} << 16);
      if (isFlat) {
        const std::ptrdiff_t at = std::ptrdiff_t{row} * stride + column;
        Prefetch(texels, at + below, last);
        Prefetch(texels, at + below + stride, last);
        const Pixel colour = texels[at];
        for (; x < rowEnd && u * sign < limit; ++x, u += du, v += dv) out[x] = colour;
        continue;
      }
      for (int hint = 0; x < rowEnd && u * sign < limit; ++x, ++hint, u += du, v += dv) {
        const std::ptrdiff_t at = std::ptrdiff_t{row} * stride + (u >> 16);
        if (hint % kHintEvery == 0) {
          Prefetch(texels, at + below + stride, last);
          Prefetch(texels, at + below + 2 * stride, last);
        }
        out[x] = FilteredAt(texels + at, stride, u >> 8 & 0xff, v >> 8 & 0xff);
      }
    }
  }
  if (tint != kWhitePixel) TintRow(out, count, tint);
}

// The texture rows around a height. A neighbour without weight is not read, which keeps the last row and column inside
// the texture. Where the texture knows its shown columns, texels outside them are known to be clear without a read:
// mostly those at a picture's edge, which nothing else brings into the caches.
struct TexelRows {
  TexelRows(const Pixmap& texture, Fixed v) : lastColumn(Fixed{texture.width - 1} << 16) {
    v = std::clamp<Fixed>(v, 0, Fixed{texture.height - 1} << 16);
    const auto row = static_cast<int>(v >> 16);
    upper = texture.Row(row);
    down = v >> 8 & 0xff;
    lower = down ? upper + texture.width : upper;
    if (!texture.shown.empty()) {
      const Pixmap::Columns& above = texture.shown[row];
      const Pixmap::Columns& below = texture.shown[down ? row + 1 : row];
      shown = {std::min(above.left, below.left), std::max(above.right, below.right)};
    }
  }

  Pixel At(Fixed u) const {
    u = std::clamp<Fixed>(u, 0, lastColumn);
    const unsigned across = u >> 8 & 0xff;
    const std::ptrdiff_t left = u >> 16;
    const std::ptrdiff_t right = across ? left + 1 : left;
    if (right < shown.left || left >= shown.right) return 0;
    return Filtered(upper[left], upper[right], lower[left], lower[right], across, down);
  }

  Fixed lastColumn;
  const Pixel* upper = nullptr;
  unsigned down = 0;
  const Pixel* lower = nullptr;
  Pixmap::Columns shown{0, std::numeric_limits<int>::max()};  // in either row
};

}  // namespace

QuadScan::QuadScan(const Quad& quad, const Pixmap* texture)
    : corners(quad.corners),
      texture(texture),
      toPixels{corners[1].position - corners[0].position, corners[3].position - corners[0].position,
               corners[0].position},
      toShare(toPixels.Inverse()),
      thickness{1 / std::hypot(toShare.xAxis.x, toShare.yAxis.x), 1 / std::hypot(toShare.xAxis.y, toShare.yAxis.y)},
      isTurned(toPixels.xAxis.y != 0 || toPixels.yAxis.x != 0),
      isShaded(std::ranges::any_of(corners, [&](const Vertex& corner) { return corner.color != corners[0].color; })),
      tint(ToPixel(corners[0].color)),
      footprint(Footprint(quad)) {
  if (!texture) return;
  toTexels = ToTexels();
  const Vec2 stride = toTexels.ApplyToVector(toShare.xAxis);
  du = ToFixed(stride.x);
  dv = ToFixed(stride.y);
  const Vec2 down = toTexels.ApplyToVector(toShare.yAxis);
  // Only a distance to prefetch by, and a prefetch keeps to the texture: a step beyond it, as a quad far thinner than a
  // pixel takes, is held to one that an integer can take and that leads as far.
  const auto texels = static_cast<double>(texture->pixels.size());
  below = static_cast<std::ptrdiff_t>(
      std::clamp(std::floor(double{down.y}) * texture->width + std::trunc(double{down.x}), -texels, texels));
}

QuadScan::Span QuadScan::Shade(int y, int left, int right, Pixel* out) const {
  const int anchor = footprint.left;
  const int count = right - left;
  const int skip = left - anchor;
  const Vec2 start = toShare.Apply({static_cast<float>(anchor) + 0.5f, static_cast<float>(y) + 0.5f});
  const auto tintAt = [&](int x) { return TintAt(start + toShare.xAxis * static_cast<float>(skip + x)); };
  const bool isEven = !isTurned && !isShaded;
  if (!texture) {
    if (isEven) {
      std::fill_n(out, count, tint);
    } else {
      for (int x = 0; x < count; ++x) out[x] = tintAt(x);
    }
    return {0, count};
  }
  const Vec2 first = toTexels.Apply(start);
  // Half a filter step absorbs rounding, so that a glyph drawn pixel for pixel is copied exactly.
  const Fixed u = ToFixed(first.x) + 128 + skip * du;
  const Fixed v = ToFixed(first.y) + 128 + skip * dv;
  if (isEven && dv == 0) {
    const TexelRows rows(*texture, v);
    const Span inside = Inside(u, v, 0, count);
    for (int x = 0; x < inside.from; ++x) out[x] = Tinted(rows.At(u + x * du), tint);
    const Span seen = FilterShown(u, v, inside, out);
    for (int x = inside.to; x < count; ++x) out[x] = Tinted(rows.At(u + x * du), tint);
    return Around({0, count}, inside, seen);
  }
  const Cover cover = isTurned ? CoverOf(start, skip, count) : Cover{0, count, 0, isShaded ? 0 : count};
  std::fill_n(out, cover.from, 0);
  std::fill(out + cover.to, out + count, 0);
  const auto sampled = [&](int from, int to, bool isWhole) {
    for (int x = from; x < to; ++x) {
      // Beyond the picture's edge, as mostly here, the texels are clear whatever the shade.
      const Pixel texel = TexelRows(*texture, v + x * dv).At(u + x * du);
      const Pixel shade = texel == 0 ? 0 : isWhole ? tint : tintAt(x);
      out[x] = shade ? Tinted(texel, shade) : 0;
    }
  };
  sampled(cover.from, cover.wholeFrom, false);
  const Span inside = Inside(u, v, cover.wholeFrom, cover.wholeTo);
  sampled(cover.wholeFrom, inside.from, true);
  const Span seen = FilterShown(u, v, inside, out);
  sampled(inside.to, cover.wholeTo, true);
  sampled(cover.wholeTo, cover.to, false);
  return Around({cover.from, cover.to}, inside, seen);
}

// The parts of Shade below are inline, as they run for every row that it shades.
inline QuadScan::Span QuadScan::FilterShown(Fixed u, Fixed v, Span inside, Pixel* out) const {
  Span seen = inside;
  if (!texture->shown.empty() && inside.from < inside.to) {
    const Fixed firstV = v + inside.from * dv;
    const Fixed lastV = v + (inside.to - 1) * dv;
    const auto top = static_cast<int>(std::min(firstV, lastV) >> 16);
    const auto bottom = static_cast<int>(std::max(firstV, lastV) >> 16) + 1;
    const ShownBox shown = ShownAcross(texture->shown, top, bottom);
    // A pixel reads the columns u >> 16 and the one after.
    const Span reading = shown.IsEmpty() ? Span{inside.from, inside.from}
                                         : Within(u - (Fixed{shown.left - 1} << 16), du,
                                                  Fixed{shown.right - shown.left + 1} << 16, inside.to);
    seen.from = std::clamp(reading.from, inside.from, inside.to);
    seen.to = std::clamp(reading.to, seen.from, inside.to);
  }
  std::fill(out + inside.from, out + seen.from, 0);
  FilterInside(*texture, u + seen.from * du, v + seen.from * dv, du, dv, below, tint, seen.to - seen.from,
               out + seen.from);
  std::fill(out + seen.to, out + inside.to, 0);
  return seen;
}

inline QuadScan::Span QuadScan::Around(Span outer, Span inside, Span seen) {
  const bool isSeen = seen.from < seen.to;
  const int from = outer.from < inside.from ? outer.from : isSeen ? seen.from : inside.to;
  const int to = inside.to < outer.to ? outer.to : isSeen ? seen.to : inside.from;
  return from < to ? Span{from, to} : Span{0, 0};
}

inline QuadScan::Span QuadScan::Inside(Fixed u, Fixed v, int from, int to) const {
  const Span across = Within(u, du, Fixed{texture->width - 1} << 16, to);
  const Span down = Within(v, dv, Fixed{texture->height - 1} << 16, to);
  const int first = std::clamp(std::max(across.from, down.from), from, to);
  return {first, std::clamp(std::min(across.to, down.to), first, to)};
}

inline Transform QuadScan::ToTexels() const {
  const Vec2 size{static_cast<float>(texture->width), static_cast<float>(texture->height)};
  const Vec2 uv = corners[0].uv;
  return {(corners[1].uv - uv) * size, (corners[3].uv - uv) * size, uv * size - Vec2{0.5f, 0.5f}};
}

inline QuadScan::Cover QuadScan::CoverOf(Vec2 start, int skip, int count) const {
  constexpr double kSpare = 0.05;  // of a pixel, far beyond rounding
  double least = -1e9;
  double most = 1e9;
  double wholeLeast = least;
  double wholeMost = most;
  // Each distance to an edge, in pixels, is `at + step * x` along the row; Coverage is none below -0.5 and whole
  // above 0.5.
  const auto bound = [&](double at, double step) {
    at += step * skip;
    if (step == 0) {
      if (at <= -0.5 + kSpare) most = least;
      if (at < 0.5 + kSpare) wholeMost = wholeLeast;
    } else if (step > 0) {
      least = std::max(least, (-0.5 - kSpare - at) / step);
      wholeLeast = std::max(wholeLeast, (0.5 + kSpare - at) / step);
    } else {
      most = std::min(most, (-0.5 - kSpare - at) / step);
      wholeMost = std::min(wholeMost, (0.5 + kSpare - at) / step);
    }
  };
  bound(double{start.x} * thickness.x, double{toShare.xAxis.x} * thickness.x);
  bound((1 - double{start.x}) * thickness.x, -double{toShare.xAxis.x} * thickness.x);
  bound(double{start.y} * thickness.y, double{toShare.xAxis.y} * thickness.y);
  bound((1 - double{start.y}) * thickness.y, -double{toShare.xAxis.y} * thickness.y);
  const auto column = [&](double x) { return static_cast<int>(std::clamp<double>(x, 0, count)); };
  const int from = column(std::floor(least) - 1);
  const int to = std::max(from, column(std::ceil(most) + 2));
  const int wholeFrom = std::clamp(column(std::ceil(wholeLeast) + 1), from, to);
  return {from, to, wholeFrom, std::clamp(column(std::floor(wholeMost)), wholeFrom, to)};
}

void Lay(const Quad& quad, const QuadScan& scan, std::vector<Pixel>& row, Canvas canvas, Hidden hidden) {
  const PixelBox clip = ClipOn(quad, canvas);
  const PixelBox box = scan.Reach().Within(clip);
  if (box.IsEmpty()) return;
  if (row.size() < static_cast<std::size_t>(box.Width())) row.resize(box.Width());
  for (int y = box.top; y < box.bottom; ++y) {
    AroundHidden(box.left, box.right, HiddenIn(hidden, y - clip.top), [&](int left, int right) {
      const Span shown = scan.Shade(y, left, right, row.data());
      BlendRow(row.data() + shown.from, canvas.Row(y) + left + shown.from, shown.to - shown.from);
    });
  }
}

void Rasterise(const Quad& quad, const Pixmap* texture, Canvas canvas) {
  if (texture && texture->pixels.empty()) return;
  std::vector<Pixel> row;
  Lay(quad, QuadScan(quad, texture), row, canvas, {});
}

}  // namespace nocturo

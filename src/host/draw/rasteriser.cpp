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

// A texture coordinate with 16 bits of fraction.
using Fixed = std::int64_t;
Fixed ToFixed(float texels) { return std::llround(texels * 65536.0); }

// The pixels x of [0, count) at which `start + x * step` lies in [0, limit).
struct Span {
  int from;
  int to;
};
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

PixelBox Whole(Canvas canvas) { return {0, 0, canvas.width, canvas.height}; }

// What one quad lays on each pixel, before blending. A "share" is a place in the quad, from 0 0 at its first corner to
// 1 1 at the third. Each row is followed from the quad's own left edge, whatever part of it is asked for, so that a
// pixel does not depend on the clip.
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
        tint(ToPixel(corners[0].color)),
        footprint(Footprint(quad)) {
    if (!texture) return;
    toTexels = ToTexels();
    const Vec2 stride = toTexels.ApplyToVector(toShare.xAxis);
    du = ToFixed(stride.x);
    dv = ToFixed(stride.y);
    const Vec2 down = toTexels.ApplyToVector(toShare.yAxis);
    below = static_cast<std::ptrdiff_t>(std::floor(down.y)) * texture->width + static_cast<std::ptrdiff_t>(down.x);
  }

  // Nothing for a quad that shows nothing.
  PixelBox Reach() const { return footprint; }
  // Plain colour that covers its pixels evenly needs no picture kept.
  bool IsEvenFill() const { return !texture && !isTurned && !isShaded; }

  // Pixels [left, right) of row y. Answers the columns, from `left`, outside which they are all clear.
  Span Shade(int y, int left, int right, Pixel* out) const {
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

 private:
  // Filters the pixels of a span inside the texture, in a row that begins at u v, but only those whose texels are not
  // all clear in the rows that the span reads: the others filter to clear anyway. Answers those filtered.
  Span FilterShown(Fixed u, Fixed v, Span inside, Pixel* out) const {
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

  // The columns of `outer` that may not be clear, when those of `inside` are clear but for `seen`.
  static Span Around(Span outer, Span inside, Span seen) {
    const bool isSeen = seen.from < seen.to;
    const int from = outer.from < inside.from ? outer.from : isSeen ? seen.from : inside.to;
    const int to = inside.to < outer.to ? outer.to : isSeen ? seen.to : inside.from;
    return from < to ? Span{from, to} : Span{0, 0};
  }

  // The pixels of [from, to), in a row that begins at u v, that have all four texels to read: away from the texture's
  // last column and row.
  Span Inside(Fixed u, Fixed v, int from, int to) const {
    const Span across = Within(u, du, Fixed{texture->width - 1} << 16, to);
    const Span down = Within(v, dv, Fixed{texture->height - 1} << 16, to);
    const int first = std::clamp(std::max(across.from, down.from), from, to);
    return {first, std::clamp(std::min(across.to, down.to), first, to)};
  }

  // From shares to texels, in which the centre of the first texel is 0 0.
  Transform ToTexels() const {
    const Vec2 size{static_cast<float>(texture->width), static_cast<float>(texture->height)};
    const Vec2 uv = corners[0].uv;
    return {(corners[1].uv - uv) * size, (corners[3].uv - uv) * size, uv * size - Vec2{0.5f, 0.5f}};
  }

  // The columns of a row, from its first pixel asked for, outside which a turned quad covers nothing, and inside
  // which it covers each pixel wholly. They are found with a pixel to spare on either side, so that they agree exactly
  // with Coverage.
  struct Cover {
    int from;
    int to;
    int wholeFrom;
    int wholeTo;
  };

  Cover CoverOf(Vec2 start, int skip, int count) const {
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

  // The share of a pixel that lies inside the quad.
  float Coverage(Vec2 share) const {
    const float inside =
        std::min(std::min(share.x, 1 - share.x) * thickness.x, std::min(share.y, 1 - share.y) * thickness.y);
    return std::clamp(inside + 0.5f, 0.0f, 1.0f);
  }

  Pixel TintAt(Vec2 share) const {
    const float coverage = isTurned ? Coverage(share) : 1;
    if (coverage == 1 && !isShaded) return tint;
    if (coverage == 0) return 0;
    // Mixing equal colours would give the same colour.
    const Color color = isShaded ? Lerp(Lerp(corners[0].color, corners[1].color, share.x),
                                        Lerp(corners[3].color, corners[2].color, share.x), share.y)
                                 : corners[0].color;
    return ToPixel(color.WithAlpha(color.a * coverage));
  }

  const std::array<Vertex, 4>& corners;
  const Pixmap* texture;
  Transform toPixels;
  Transform toShare;
  Vec2 thickness;  // pixels between opposite edges
  bool isTurned;
  bool isShaded;
  Pixel tint;
  PixelBox footprint;
  Transform toTexels;
  Fixed du = 0;
  Fixed dv = 0;
  std::ptrdiff_t below = 0;  // texels from where a pixel reads to where the pixel below it does
};

PixelBox Target(const Quad& quad, Canvas canvas) { return PixelsIn(quad.clip).Within(Whole(canvas)); }

// Laying a kept picture on a window mostly waits for the window's pixels: the display server has read them since the
// last frame, from another processor's cache. The rows a few below the one being laid are asked for first, so that
// their lines come in together rather than one by one.
constexpr int kRowsAhead = 3;
constexpr std::ptrdiff_t kCacheLine = 64;  // bytes

void FetchEarly(const Pixel* row, int left, int right) {
  const auto* end = reinterpret_cast<const char*>(row + right);
  for (const auto* line = reinterpret_cast<const char*>(row + left); line < end; line += kCacheLine) {
    __builtin_prefetch(line);
  }
}

// The hidden columns of a row, from the clip's top.
Pixmap::Columns HiddenIn(Hidden hidden, int row) { return hidden.empty() ? Pixmap::Columns{0, 0} : hidden[row]; }

// Shades each row of the quad within its clip, but for its hidden columns, and blends it on, through a row kept by the
// caller.
void Lay(const Quad& quad, const QuadScan& scan, std::vector<Pixel>& row, Canvas canvas, Hidden hidden) {
  const PixelBox clip = Target(quad, canvas);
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

}  // namespace

void Rasterise(const Quad& quad, const Pixmap* texture, Canvas canvas) {
  if (texture && texture->pixels.empty()) return;
  std::vector<Pixel> row;
  Lay(quad, QuadScan(quad, texture), row, canvas, {});
}

std::size_t DrawnPictures::Hash::operator()(const Key& key) const {
  std::size_t hash = std::hash<int>()(key.quad.texture) ^ std::hash<int>()(key.revision) << 1;
  const auto add = [&](float value) {
    // Adding zero makes -0 and 0 alike, as they compare.
    hash = (hash ^ std::bit_cast<std::uint32_t>(value + 0.0f)) * 0x100000001b3;
  };
  for (const Vertex& corner : key.quad.corners) {
    for (const float value : {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y, corner.color.r,
                              corner.color.g, corner.color.b, corner.color.a})
      add(value);
  }
  return hash;
}

DrawnPictures::Key DrawnPictures::KeyOf(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas) {
  Key key{quad,
          revision,
          texture ? texture->width : 0,
          {static_cast<float>(canvas.width), static_cast<float>(canvas.height)}};
  key.quad.clip = {};
  return key;
}

std::size_t DrawnPictures::MostBytes(Canvas canvas) {
  const std::size_t canvasBytes = std::size_t{sizeof(Pixel)} * canvas.width * canvas.height;
  return std::max(kMostBytes, kMostCanvases * canvasBytes);
}

DrawnPictures::Use DrawnPictures::UseOf(const Key& key) {
  const auto [found, isNew] = pictures.try_emplace(key);
  Picture& picture = found->second;
  if (isNew || picture.lastUse != drawing) {
    picture.isBack = !isNew;
    picture.isStill = !isNew && picture.lastUse == drawing - 1;
    picture.lastUse = drawing;
  }
  return {picture, picture.isBack, picture.isStill};
}

void DrawnPictures::Rasterise(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas, Hidden hidden) {
  if (texture && texture->pixels.empty()) return;
  const QuadScan scan(quad, texture);
  if (scan.IsEvenFill()) return Lay(quad, scan, row, canvas, hidden);
  const auto [picture, isBack, isStill] = UseOf(KeyOf(quad, revision, texture, canvas));
  if (!picture.IsReady()) {
    if (!isBack || (!isStill && keptBytes >= MostBytes(canvas))) return Lay(quad, scan, row, canvas, hidden);
    const PixelBox box = scan.Reach().Within(Whole(canvas));
    if (box.IsEmpty()) return;
    if (box.Width() > kWidest) return Lay(quad, scan, row, canvas, hidden);
    picture.left = box.left;
    picture.top = box.top;
    picture.width = box.Width();
    picture.height = box.bottom - box.top;
    if (row.size() < static_cast<std::size_t>(picture.width)) row.resize(picture.width);
    for (int y = box.top; y < box.bottom; ++y) {
      scan.Shade(y, box.left, box.right, row.data());
      picture.firstRuns.push_back(picture.runs.size());
      AddRuns(row.data(), picture.width, picture);
    }
    picture.firstRuns.push_back(picture.runs.size());
    picture.pixels.shrink_to_fit();
    picture.runs.shrink_to_fit();
    picture.opaque.shrink_to_fit();
    if (isStill) standing.push_back(&picture);
    keptBytes += picture.Bytes();
  }
  const PixelBox clip = Target(quad, canvas);
  const PixelBox box =
      PixelBox{picture.left, picture.top, picture.left + picture.width, picture.top + picture.height}.Within(clip);
  if (box.IsEmpty()) return;
  for (int y = box.top; y < box.bottom; ++y) {
    const int row = y - picture.top;
    Pixel* target = canvas.Row(y) + picture.left;
    if (y + kRowsAhead < box.bottom) FetchEarly(canvas.Row(y + kRowsAhead), box.left, box.right);
    const std::span<const Run> runs(picture.runs.data() + picture.firstRuns[row],
                                    picture.runs.data() + picture.firstRuns[row + 1]);
    AroundHidden(box.left, box.right, HiddenIn(hidden, y - clip.top), [&](int from, int to) {
      const int clipLeft = from - picture.left;
      const int clipRight = to - picture.left;
      // A row's runs lie from left to right, so those that the clip takes in come together, and are found by halves
      // unless the clip takes in the first.
      const auto first = runs.empty() || static_cast<int>(runs.front().right) > clipLeft
                             ? runs.begin()
                             : std::partition_point(runs.begin(), runs.end(), [&](const Run& run) {
                                 return static_cast<int>(run.right) <= clipLeft;
                               });
      for (const Run& run : std::span(first, runs.end())) {
        if (static_cast<int>(run.left) >= clipRight) break;
        const int left = std::max(clipLeft, static_cast<int>(run.left));
        const int right = std::min(clipRight, static_cast<int>(run.right));
        if (run.kind == Run::kFill) {
          FillRow(target + left, right - left, run.value);
          continue;
        }
        const Pixel* source = picture.pixels.data() + run.value + (left - run.left);
        if (run.kind == Run::kCopy) {
          std::copy(source, source + (right - left), target + left);
        } else {
          BlendRow(source, target + left, right - left);
        }
      }
    });
  }
}

void DrawnPictures::AddOpaque(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas,
                              std::span<Pixmap::Columns> covered) const {
  const auto found = pictures.find(KeyOf(quad, revision, texture, canvas));
  if (found == pictures.end() || !found->second.IsReady()) return;
  const Picture& picture = found->second;
  const PixelBox area = Target(quad, canvas);
  const int bottom = std::min({area.bottom, picture.top + picture.height, area.top + static_cast<int>(covered.size())});
  for (int y = std::max(area.top, picture.top); y < bottom; ++y) {
    const Pixmap::Columns& opaque = picture.opaque[y - picture.top];
    const int left = std::max(area.left, picture.left + opaque.left);
    const int right = std::min(area.right, picture.left + opaque.right);
    Pixmap::Columns& known = covered[y - area.top];
    const bool isKnown = known.left < known.right;
    if (isKnown && left <= known.right && right >= known.left) {
      known = {std::min(known.left, left), std::max(known.right, right)};
    } else if (right - left > (isKnown ? known.right - known.left : 0)) {
      known = {left, right};
    }
  }
}

void DrawnPictures::Pass(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas) {
  if ((texture && texture->pixels.empty()) || QuadScan(quad, texture).IsEvenFill()) return;
  UseOf(KeyOf(quad, revision, texture, canvas));
}

// Wholly transparent pixels are left out. A stretch of one opaque colour is filled; other pixels are kept, and an
// opaque stretch of them too short to be worth a copy of its own is blended.
void DrawnPictures::AddRuns(const Pixel* row, int count, Picture& picture) {
  constexpr int kShortestFill = 16;
  constexpr int kShortestCopy = 16;
  std::vector<Run>& runs = picture.runs;
  const std::size_t first = runs.size();
  for (int x = 0; x < count;) {
    int end = x + 1;
    while (end < count && row[end] == row[x]) ++end;
    const bool isOpaque = row[x] >> 24 == 255;
    if (row[x] == 0) {
      // Nothing shows.
    } else if (isOpaque && end - x >= kShortestFill) {
      runs.push_back({static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(end), Run::kFill, row[x]});
    } else {
      const Run::Kind kind = isOpaque ? Run::kCopy : Run::kBlend;
      if (runs.size() > first && runs.back().right == x && runs.back().kind == kind) {
        runs.back().right = end;
      } else {
        runs.push_back({static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(end), kind,
                        static_cast<std::uint32_t>(picture.pixels.size())});
      }
      picture.pixels.insert(picture.pixels.end(), row + x, row + end);
    }
    x = end;
  }
  // Opaque runs one straight after another cover their row, however each is drawn.
  Pixmap::Columns widest{0, 0};
  for (std::size_t i = first; i < runs.size();) {
    if (runs[i].kind == Run::kBlend) {
      ++i;
      continue;
    }
    const int left = static_cast<int>(runs[i].left);
    int right = static_cast<int>(runs[i].right);
    for (++i; i < runs.size() && runs[i].kind != Run::kBlend && runs[i].left == right; ++i)
      right = static_cast<int>(runs[i].right);
    if (right - left > widest.right - widest.left) widest = {left, right};
  }
  // Pixels kept one after another lie one after another, so a run of them can take in the next.
  std::size_t kept = first;
  for (std::size_t i = first; i < runs.size(); ++i) {
    Run run = runs[i];
    if (run.kind == Run::kCopy && run.right - run.left < kShortestCopy) run.kind = Run::kBlend;
    if (kept > first && runs[kept - 1].right == run.left && runs[kept - 1].kind == Run::kBlend &&
        run.kind == Run::kBlend) {
      runs[kept - 1].right = run.right;
    } else {
      runs[kept++] = run;
    }
  }
  runs.resize(kept);
  picture.opaque.push_back(widest);
}

void DrawnPictures::LetGo(Picture& picture) {
  keptBytes -= picture.Bytes();
  picture = Picture{.lastUse = picture.lastUse};
}

void DrawnPictures::Forget() {
  std::erase_if(standing, [&](Picture* picture) {
    if (picture->lastUse >= drawing - 1) return false;
    LetGo(*picture);
    return true;
  });
  // What has not been drawn for a long time is looked for now and then; those found are all long gone by then.
  constexpr int kSweepEvery = 30;
  if (drawing % kSweepEvery == 0) {
    std::erase_if(pictures, [&](const auto& entry) {
      const bool isGone = entry.second.lastUse < drawing - kRemembered;
      if (isGone) keptBytes -= entry.second.Bytes();
      return isGone;
    });
  }
  ++drawing;
}

}  // namespace nocturo

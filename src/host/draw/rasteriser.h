#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "host/draw/footprint.h"

namespace nocturo {

// Columns of rows that are not to be drawn, one stretch for each row, empty where left is not below right.
using Hidden = std::span<const Pixmap::Columns>;

// Calls `draw(from, to)` for the stretches of [left, right) outside the hidden columns: none, one or two.
void AroundHidden(int left, int right, Pixmap::Columns hidden, const auto& draw) {
  if (hidden.left >= hidden.right || hidden.right <= left || hidden.left >= right) return draw(left, right);
  if (left < hidden.left) draw(left, hidden.left);
  if (hidden.right < right) draw(hidden.right, right);
}

// The hidden columns of a row, from the clip's top.
inline Pixmap::Columns HiddenIn(Hidden hidden, int row) { return hidden.empty() ? Pixmap::Columns{0, 0} : hidden[row]; }

// What one quad lays on each pixel, before blending. A "share" is a place in the quad, from 0 0 at its first corner to
// 1 1 at the third. Each row is followed from the quad's own left edge, whatever part of it is asked for, so that a
// pixel does not depend on the clip.
class QuadScan {
 public:
  // A texture coordinate with 16 bits of fraction.
  using Fixed = std::int64_t;
  // Columns [from, to) of a row.
  struct Span {
    int from;
    int to;
  };

  // The texture is the level that is drawn.
  QuadScan(const Quad& quad, const Pixmap* texture);

  // Nothing for a quad that shows nothing.
  PixelBox Reach() const { return footprint; }
  // Plain colour that covers its pixels evenly needs no picture kept.
  bool IsEvenFill() const { return !texture && !isTurned && !isShaded; }

  // Pixels [left, right) of row y. Answers the columns, from `left`, outside which they are all clear.
  Span Shade(int y, int left, int right, Pixel* out) const;

 private:
  // Filters the pixels of a span inside the texture, in a row that begins at u v, but only those whose texels are not
  // all clear in the rows that the span reads: the others filter to clear anyway. Answers those filtered.
  Span FilterShown(Fixed u, Fixed v, Span inside, Pixel* out) const;
  // The columns of `outer` that may not be clear, when those of `inside` are clear but for `seen`.
  static Span Around(Span outer, Span inside, Span seen);
  // The pixels of [from, to), in a row that begins at u v, that have all four texels to read: away from the texture's
  // last column and row.
  Span Inside(Fixed u, Fixed v, int from, int to) const;
  // From shares to texels, in which the centre of the first texel is 0 0.
  Transform ToTexels() const;

  // The columns of a row, from its first pixel asked for, outside which a turned quad covers nothing, and inside
  // which it covers each pixel wholly. They are found with a pixel to spare on either side, so that they agree exactly
  // with Coverage.
  struct Cover {
    int from;
    int to;
    int wholeFrom;
    int wholeTo;
  };
  Cover CoverOf(Vec2 start, int skip, int count) const;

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

// Shades each row of the quad within its clip, but for its hidden columns, and blends it on, through a row kept by the
// caller.
void Lay(const Quad& quad, const QuadScan& scan, std::vector<Pixel>& row, Canvas canvas, Hidden hidden);

// Blends a quad, taken to be a parallelogram, onto the canvas: bilinear filtering, and smooth edges when it is turned.
// Without a texture it is plain colour. A pixel comes out the same whatever the clip around it.
void Rasterise(const Quad& quad, const Pixmap* texture, Canvas canvas);

}  // namespace nocturo

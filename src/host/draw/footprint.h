#pragma once

#include "host/draw/pixmap.h"

namespace nocturo {

// Whole pixels: columns [left, right) of rows [top, bottom).
struct PixelBox {
  PixelBox Within(const PixelBox& other) const;
  bool IsEmpty() const { return left >= right || top >= bottom; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // Nothing for an empty box.
  Rect ToRect() const;

  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// The pixels whose centres lie in the rectangle.
PixelBox PixelsIn(const Rect& area);
// All of the canvas.
inline PixelBox AllOf(Canvas canvas) { return {0, 0, canvas.width, canvas.height}; }
// The pixels of the canvas within the quad's clip.
inline PixelBox ClipOn(const Quad& quad, Canvas canvas) { return PixelsIn(quad.clip).Within(AllOf(canvas)); }

// Where drawing the quad may touch the screen, whatever its clip: the pixels whose centres lie in the upright box
// around it, or around the part of it given in shares of its sides (0 0 at its first corner, 1 1 at its third), and
// those a pixel beyond that, which the smooth edge of a turned quad reaches. Nothing for a quad that shows nothing: one
// that is flat or clear, or has a corner that is not a finite number. What the damage of a frame holds and what the
// rasteriser draws are both worked out here, so that the one holds the other.
PixelBox Footprint(const Quad& quad, const Rect& shares = {0, 0, 1, 1});
// The pixels of the canvas that drawing the quad may change: its footprint within its clip.
PixelBox FootprintOn(const Quad& quad, Canvas canvas);

// False for a quad with a position, texture place or colour that is not a finite number: a fault, and not drawn.
bool IsFinite(const Quad& quad);

}  // namespace nocturo

#pragma once

#include <span>
#include <vector>

#include "engine/host.h"

namespace nocturo {

// The whole pixels that drawing the quad may touch; with its texture, only where that shows the `visible` part of it,
// in uv.
Rect Reach(const Quad& quad);
Rect Reach(const Quad& quad, const Rect& visible);

// A frame, and the reach of each of its quads as it was drawn.
struct Reaching {
  const DrawList& frame;
  std::span<const Rect> reaches;
};

// Whole-pixel rectangles, which may overlap, outside which the two frames look the same. Changes far apart stay apart
// where redrawing the space between them would cost more than a rectangle of its own.
std::vector<Rect> ChangedAreas(const Reaching& before, const Reaching& after);

}  // namespace nocturo

#pragma once

#include <vector>

#include "engine/host.h"

namespace nocturo {

// The whole pixels that drawing the quad may touch.
Rect Reach(const Quad& quad);

// Whole-pixel rectangles, which may overlap, outside which the two frames look the same. Changes far apart stay apart
// where redrawing the space between them would cost more than a rectangle of its own.
std::vector<Rect> ChangedAreas(const DrawList& before, const DrawList& after);

}  // namespace nocturo

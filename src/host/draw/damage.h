#pragma once

#include "engine/host.h"

namespace nocturo {

// The whole pixels outside which the two frames look the same.
Rect ChangedArea(const DrawList& before, const DrawList& after);

// The frame that shows only that area of this one.
DrawList Cropped(DrawList frame, const Rect& area);

}  // namespace nocturo

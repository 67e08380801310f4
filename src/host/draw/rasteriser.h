#pragma once

#include "host/draw/pixmap.h"

namespace nocturo {

// Blends a quad, taken to be a parallelogram, onto the canvas: bilinear filtering, and smooth edges when it is turned.
// Without a texture it is plain colour.
void Rasterise(const Quad& quad, const Pixmap* texture, Pixmap& canvas);

}  // namespace nocturo

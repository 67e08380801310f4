#pragma once

#include "host/draw/pixmap.h"

namespace nocturo {

// Work on rows of pixels, done several pixels at a time. Source and target never overlap.

// Lays each source pixel, premultiplied, over the target's: a clear one leaves the target as it was.
void BlendRow(const Pixel* source, Pixel* target, int count);
void FillRow(Pixel* target, int count, Pixel pixel);

// BlendRow in plain C++ for any processor, and in the processor's own instructions where they are faster. They give
// the same pixels; BlendRow is the fastest of them.
void BlendRowPortable(const Pixel* source, Pixel* target, int count);
#if defined(__SSE2__)
void BlendRowSse2(const Pixel* source, Pixel* target, int count);
#endif

}  // namespace nocturo

#pragma once

#include "engine/host.h"
#include "host/sdl_handle.h"

namespace nocturo {

// Nothing for bytes that are no PNG or JPEG, or whose header announces more than maxPixels: an oversized picture
// is refused before memory is taken for it.
std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxPixels);
std::string EncodeImage(const Bitmap& bitmap, ImageFormat format);

// A surface that reads the bitmap's own pixels.
SdlHandle<SDL_Surface> SurfaceOver(const Bitmap& bitmap);

}  // namespace nocturo

#pragma once

#include <string>

#include "baker/raster.h"

namespace nocturo {

// The bytes of a PNG file: with a palette where the picture allows it, which is far smaller and quicker to decode.
std::string EncodePng(const Raster& raster);

}  // namespace nocturo

#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "baker/raster.h"

namespace nocturo {

struct IndexedPixels {
  std::vector<Rgba> palette;
  std::vector<std::uint8_t> indices;
};

// Reduces a picture to 256 of its own colours, or gives nothing if that would show. Flat areas keep their exact
// colour, so pictures that meet or replace one another still match; only the soft edges are approximated.
std::optional<IndexedPixels> ReduceToPalette(const std::vector<Rgba>& pixels);

}  // namespace nocturo

#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace nocturo {

// A colour with straight alpha.
struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Rgba&) const = default;
};

struct Raster {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;

  Rgba& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Draws an SVG document over the whole raster.
Raster RenderSvg(std::string_view document, int width, int height);

// Gives each transparent pixel at the edge of a shape its neighbour's colour, which smooth scaling would otherwise mix
// with black.
void BleedColour(Raster& raster);

}  // namespace nocturo

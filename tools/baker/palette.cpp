#include "baker/palette.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace nocturo {

namespace {

constexpr std::size_t kPaletteSize = 256;
constexpr float kTolerableMeanError = 16;
constexpr float kUnlike = 1e12f;

// One distinct colour of the picture, and the nearest palette entry so far.
struct Shade {
  Rgba colour;
  float count = 0;
  float error = kUnlike;
  std::uint8_t entry = 0;
};

float Square(int value) { return static_cast<float>(value * value); }

// The squared difference as it is seen: the more transparent a colour is, the less its hue matters.
float Difference(Rgba one, Rgba other) {
  if ((one.a == 0) != (other.a == 0) || (one.a == 255) != (other.a == 255)) return kUnlike;
  const float visibility = static_cast<float>(std::max<int>({one.a, other.a, 64})) / 255;
  const float hue = Square(one.r - other.r) + Square(one.g - other.g) + Square(one.b - other.b);
  return hue * (visibility * visibility) + 2 * Square(one.a - other.a);
}

// Lists the distinct colours, and for each pixel its place in that list.
std::vector<Shade> CountShades(const std::vector<Rgba>& pixels, std::vector<std::uint32_t>& shadeOfPixel) {
  std::vector<Shade> shades;
  std::unordered_map<std::uint32_t, std::uint32_t> places;
  shadeOfPixel.reserve(pixels.size());
  std::uint32_t place = 0;
  for (const Rgba pixel : pixels) {
    if (shades.empty() || shades[place].colour != pixel) {
      place = places.try_emplace(std::bit_cast<std::uint32_t>(pixel), shades.size()).first->second;
      if (place == shades.size()) shades.push_back({pixel});
    }
    ++shades[place].count;
    shadeOfPixel.push_back(place);
  }
  return shades;
}

// Adds, again and again, the colour whose pixels are served worst in sum.
std::vector<Rgba> ChoosePalette(std::vector<Shade>& shades) {
  std::vector<Rgba> palette;
  while (palette.size() < std::min(kPaletteSize, shades.size())) {
    const Rgba chosen =
        std::ranges::max_element(shades, {}, [](const Shade& shade) { return shade.count * shade.error; })->colour;
    for (Shade& shade : shades) {
      if (const float error = Difference(shade.colour, chosen); error < shade.error) {
        shade.error = error;
        shade.entry = palette.size();
      }
    }
    palette.push_back(chosen);
  }
  return palette;
}

}  // namespace

std::optional<IndexedPixels> ReduceToPalette(const std::vector<Rgba>& pixels) {
  std::vector<std::uint32_t> shadeOfPixel;
  std::vector<Shade> shades = CountShades(pixels, shadeOfPixel);
  IndexedPixels indexed{ChoosePalette(shades), {}};

  double totalError = 0;
  for (const Shade& shade : shades) totalError += shade.count * shade.error;
  if (totalError > kTolerableMeanError * static_cast<float>(pixels.size())) return std::nullopt;

  indexed.indices.reserve(pixels.size());
  for (const std::uint32_t place : shadeOfPixel) indexed.indices.push_back(shades[place].entry);
  return indexed;
}

}  // namespace nocturo

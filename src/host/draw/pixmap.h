#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/host.h"

namespace nocturo {

// Blue in the lowest byte, then green and red, and alpha in the highest, as a window's surface mostly has them, so that
// a frame goes to the screen as it is. The colours are multiplied by alpha, so that filtering leaves no dark fringe
// around a shape.
using Pixel = std::uint32_t;
static_assert(std::endian::native == std::endian::little);

Pixel ToPixel(Color color);
// A pixel of straight colours, in our order, with each colour multiplied by its alpha.
Pixel Premultiplied(Pixel straight);
// A bitmap's four bytes, red first, read as one number have red and blue the other way round.
constexpr Pixel SwapRedAndBlue(Pixel pixel) {
  return (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
}

// Rows of pixels, from the top.
struct Pixmap {
  Pixmap() = default;
  Pixmap(int width, int height, Pixel fill = 0)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}
  explicit Pixmap(const Bitmap& bitmap);

  Pixel* Row(int y) { return pixels.data() + std::ptrdiff_t{y} * width; }
  const Pixel* Row(int y) const { return pixels.data() + std::ptrdiff_t{y} * width; }

  // What falls outside is left out.
  void Paste(const Pixmap& patch, int x, int y);
  // Half the size, each pixel the mean of four.
  Pixmap Halved() const;
  // Alpha is dropped, as it is on a screen.
  Bitmap ToOpaqueBitmap() const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
  // For each row, if known, the columns from its first pixel that is not wholly clear to just after its last.
  struct Columns {
    int left;
    int right;
  };
  std::vector<Columns> shown;
  // For each row but the last, if known, a bit for each column but the last, in words of 64: set where the texel, the
  // one after it and the two below them are alike, so that filtering anywhere among them gives that texel.
  std::vector<std::uint64_t> flat;
  int flatWords = 0;  // for each row
};

// Around what is not wholly clear in rows [first, last] of a pixmap's shown columns: the columns from the first such
// pixel to just after the last, and the rows likewise. Nothing shows there if left >= right.
struct ShownBox {
  bool IsEmpty() const { return left >= right; }

  int left;
  int right;
  int top;
  int bottom;
};
ShownBox ShownAcross(std::span<const Pixmap::Columns> shown, int first, int last);

// Where pixels are drawn: the rows of a pixmap, or of a window's surface, one straight after another.
struct Canvas {
  Canvas(Pixel* pixels, int width, int height) : pixels(pixels), width(width), height(height) {}
  Canvas(Pixmap& pixmap) : Canvas(pixmap.pixels.data(), pixmap.width, pixmap.height) {}

  Pixel* Row(int y) const { return pixels + std::ptrdiff_t{y} * width; }

  Pixel* pixels;
  int width;
  int height;
};

// A pixel with 16 bits for each channel, so that one multiplication weighs all four.
using WidePixel = std::uint64_t;
inline constexpr WidePixel kWideChannels = 0x00ff00ff00ff00ff;
inline constexpr unsigned kFullWeight = 256;

inline WidePixel Widen(Pixel pixel) { return (pixel | WidePixel{pixel} << 24) & kWideChannels; }
inline Pixel Narrow(WidePixel wide) { return static_cast<Pixel>(wide | wide >> 24); }

// From `from` at weight 0 to `to` at kFullWeight.
inline WidePixel Mix(WidePixel from, WidePixel to, unsigned weight) {
  return (from * (kFullWeight - weight) + to * weight) >> 8 & kWideChannels;
}

}  // namespace nocturo

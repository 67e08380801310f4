/*
 * Makes premultiplied pixels from colours and bitmaps, and copies, shrinks and exports the pixmaps
 * that hold them. The pixmaps made here have `shown` and `flat` empty, and Paste leaves both as
 * they were, so they must be worked out once the pixels are final.
 */
#include "host/draw/pixmap.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "host/draw/blend.h"

namespace nocturo {
namespace {

constexpr Pixel kOpaque = 0xff000000;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and lround would cost a call for each pixel.
Pixel ToByte(float share) { return static_cast<Pixel>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f); }

}  // namespace

Pixel Premultiplied(Pixel straight) {
  const unsigned alpha = straight >> 24;
  if (alpha == 255) return straight;
  if (alpha == 0) return 0;
  // A weight of alpha + 1 in 256 spares a division: colour 255 at alpha 128 gives 255 * 129 >> 8 =
  // 128. Mix scales alpha too, so it is masked off and put back.
  return (Narrow(Mix(0, Widen(straight), alpha + 1)) & ~kOpaque) | alpha << 24;
}

Pixel ToPixel(Color color) {
  return Premultiplied(ToByte(color.b) | ToByte(color.g) << 8 | ToByte(color.r) << 16 | ToByte(color.a) << 24);
}

ShownBox ShownAcross(std::span<const Pixmap::Columns> shown, int first, int last) {
  // Where no row shows anything, left stays above right and the box is empty.
  ShownBox box{std::numeric_limits<int>::max(), 0, last + 1, 0};
  for (int row = first; row <= last; ++row) {
    if (shown[row].left >= shown[row].right) continue;
    box.left = std::min(box.left, shown[row].left);
    box.right = std::max(box.right, shown[row].right);
    box.top = std::min(box.top, row);
    box.bottom = row + 1;
  }
  return box;
}

Pixmap::Pixmap(const Bitmap& bitmap) : Pixmap(bitmap.width, bitmap.height) {
  ToPixels(bitmap.pixels.data(), pixels.size(), pixels.data());
}

void Pixmap::Paste(const Pixmap& patch, int x, int y) {
  const int left = std::max(x, 0);
  const int right = std::min(x + patch.width, width);
  if (left >= right) return;
  for (int row = std::max(y, 0); row < std::min(y + patch.height, height); ++row) {
    std::copy_n(patch.Row(row - y) + (left - x), right - left, Row(row) + left);
  }
}

Pixmap Pixmap::Halved() const {
  Pixmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = Row(2 * y);
    const Pixel* lower = Row(std::min(2 * y + 1, height - 1));
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x;
      // Odd sizes round up, and the last column counts twice: at width 5, column 2 of the half
      // reads column 4 for both.
      const int right = std::min(left + 1, width - 1);
      // Four bytes add up to at most 1020, which fits in 16 bits; the mask drops what the shift
      // pushes into the next channel.
      const WidePixel sum = Widen(upper[left]) + Widen(upper[right]) + Widen(lower[left]) + Widen(lower[right]);
      half.Row(y)[x] = Narrow(sum >> 2 & kWideChannels);
    }
  }
  return half;
}

Bitmap Pixmap::ToOpaqueBitmap() const {
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(pixels.size() * sizeof(Pixel))};
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // The colours stay multiplied by alpha, so translucent pixels look as they would over black.
    const Pixel pixel = SwapRedAndBlue(pixels[i]) | kOpaque;
    std::memcpy(bitmap.pixels.data() + i * sizeof(Pixel), &pixel, sizeof(Pixel));
  }
  return bitmap;
}

}  // namespace nocturo

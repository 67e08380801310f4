/*
 * Draws an SVG text with librsvg and Cairo into straight-alpha pixels, and fills the colour of
 * transparent pixels along the edges. BleedColour works on the finished raster and leaves the
 * visible pixels alone.
 */
#include "baker/raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

#include "baker/cairo_handles.h"

namespace nocturo {

namespace {

// Takes over the error, which may be null. The message is copied before the error is freed.
[[noreturn]] void Throw(GError* error) {
  const std::string message = error ? error->message : "cannot be drawn";
  g_clear_error(&error);
  throw std::runtime_error(message);
}

// Cairo stores colour already multiplied by alpha; this divides it out, rounding to nearest. With
// alpha 128 a stored 64 gives (64 * 255 + 64) / 128 = 128. Alpha 0 returns early, as it would
// divide by zero.
Rgba FromPremultipliedArgb(std::uint32_t argb) {
  const std::uint8_t alpha = argb >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) -> std::uint8_t { return ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha; };
  return {channel(16), channel(8), channel(0), alpha};
}

// Looks at the pixel and its neighbours, clipped at the borders. On a tie the first in reading
// order wins.
Rgba MostOpaqueAround(Raster& raster, int x, int y) {
  Rgba best;
  for (int row = std::max(y - 1, 0); row <= std::min(y + 1, raster.height - 1); ++row) {
    for (int column = std::max(x - 1, 0); column <= std::min(x + 1, raster.width - 1); ++column) {
      if (raster.At(column, row).a > best.a) best = raster.At(column, row);
    }
  }
  return best;
}

}  // namespace

Raster RenderSvg(std::string_view document, int width, int height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
      g_object_unref);
  if (!svg) Throw(error);

  const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const CairoContext context(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error)) Throw(error);
  // Cairo asks for a flush before the pixels are read directly.
  cairo_surface_flush(surface.get());

  Raster raster{width, height, std::vector<Rgba>(static_cast<std::size_t>(width) * height)};
  // At four bytes a pixel Cairo's rows have no padding, so the image can be read as one run.
  const std::span drawn(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get())),
                        raster.pixels.size());
  std::ranges::transform(drawn, raster.pixels.begin(), FromPremultipliedArgb);
  return raster;
}

// Smooth scaling mixes in the colour of transparent neighbours, and black there would darken the
// edges. Filled pixels keep alpha 0, which MostOpaqueAround does not pick, so working in place
// still spreads colour by just one pixel.
void BleedColour(Raster& raster) {
  for (int y = 0; y < raster.height; ++y) {
    for (int x = 0; x < raster.width; ++x) {
      if (raster.At(x, y).a != 0) continue;
      const Rgba neighbour = MostOpaqueAround(raster, x, y);
      raster.At(x, y) = {neighbour.r, neighbour.g, neighbour.b, 0};
    }
  }
}

}  // namespace nocturo

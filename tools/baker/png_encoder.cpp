/*
 * Encodes a raster in memory through libpng's simplified API, with indices and a colour map if
 * ReduceToPalette succeeds and as plain RGBA otherwise.
 */
#include "baker/png_encoder.h"

#include <png.h>

#include <stdexcept>

#include "baker/palette.h"

namespace nocturo {

std::string EncodePng(const Raster& raster) {
  const std::optional<IndexedPixels> indexed = ReduceToPalette(raster.pixels);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = raster.width;
  image.height = raster.height;
  image.format = indexed ? PNG_FORMAT_RGBA_COLORMAP : PNG_FORMAT_RGBA;
  image.colormap_entries = indexed ? indexed->palette.size() : 0;
  // Both pointers look into `indexed` or `raster`, which must live until the write is done.
  const void* pixels = indexed ? static_cast<const void*>(indexed->indices.data()) : raster.pixels.data();
  const void* palette = indexed ? indexed->palette.data() : nullptr;

  // Goes in as an upper bound for the buffer and comes back as the length written, to which the
  // string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, false, pixels, 0, palette)) {
    throw std::runtime_error(image.message);
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace nocturo

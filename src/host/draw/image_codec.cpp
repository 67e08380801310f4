#include "host/draw/image_codec.h"

#include <SDL_image.h>

#include <stdexcept>

namespace nocturo {
namespace {

constexpr int kJpegQuality = 90;

// Zero beyond the end of the bytes.
std::uint64_t BigEndianAt(std::string_view bytes, std::size_t offset, std::size_t length) {
  if (offset + length > bytes.size()) return 0;
  std::uint64_t number = 0;
  for (const unsigned char byte : bytes.substr(offset, length)) number = number << 8 | byte;
  return number;
}

std::uint64_t JpegPixelCount(std::string_view bytes) {
  for (std::size_t at = 2; BigEndianAt(bytes, at, 1) == 0xff;) {
    const std::uint64_t marker = BigEndianAt(bytes, at + 1, 1);
    const bool startsFrame = marker >= 0xc0 && marker <= 0xc2;
    if (startsFrame) return BigEndianAt(bytes, at + 5, 2) * BigEndianAt(bytes, at + 7, 2);
    const bool isPadding = marker == 0xff;
    at += isPadding ? 1 : 2 + BigEndianAt(bytes, at + 2, 2);
  }
  return 0;
}

// Read from the header, so that an oversized picture is refused before memory is taken for it.
std::uint64_t AnnouncedPixelCount(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return BigEndianAt(bytes, 16, 4) * BigEndianAt(bytes, 20, 4);
  if (bytes.starts_with("\xff\xd8")) return JpegPixelCount(bytes);
  return 0;
}

SdlHandle<SDL_RWops> StreamInto(std::string& bytes) {
  SdlHandle<SDL_RWops> stream(SDL_AllocRW());
  if (!stream) throw std::bad_alloc();
  stream->hidden.unknown.data1 = &bytes;
  stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
  };
  stream->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxPixels) {
  const std::uint64_t pixelCount = AnnouncedPixelCount(bytes);
  if (pixelCount == 0 || pixelCount > static_cast<std::uint64_t>(maxPixels)) return std::nullopt;

  SdlHandle<SDL_Surface> surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (surface) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return std::nullopt;

  // Rows of four-byte pixels have no padding.
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  return Bitmap{surface->w, surface->h, {pixels, pixels + std::ptrdiff_t{surface->pitch} * surface->h}};
}

std::string EncodeImage(const Bitmap& bitmap, ImageFormat format) {
  std::string bytes;
  const auto surface = SurfaceOver(bitmap);
  const auto stream = StreamInto(bytes);
  const int result = format == ImageFormat::Png ? IMG_SavePNG_RW(surface.get(), stream.get(), 0)
                                                : IMG_SaveJPG_RW(surface.get(), stream.get(), 0, kJpegQuality);
  if (result != 0) throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
  return bytes;
}

SdlHandle<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
  return SdlHandle<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()),
                                                                   bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                                   SDL_PIXELFORMAT_RGBA32));
}

}  // namespace nocturo

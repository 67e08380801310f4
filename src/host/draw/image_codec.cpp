#include "host/draw/image_codec.h"

#include <SDL_image.h>

#include <stdexcept>

namespace nocturo {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr int kJpegQuality = 90;
// A scan can be ten bytes long and still cost a pass over the whole picture. Encoders write about ten.
constexpr int kMaxJpegScans = 64;

// Zero beyond the end of the bytes.
std::uint64_t BigEndianAt(std::string_view bytes, std::size_t offset, std::size_t length) {
  if (offset + length > bytes.size()) return 0;
  std::uint64_t number = 0;
  for (const unsigned char byte : bytes.substr(offset, length)) number = number << 8 | byte;
  return number;
}

bool IsWithin(std::uint64_t width, std::uint64_t height, int maxPixels) {
  return width * height > 0 && width * height <= static_cast<std::uint64_t>(maxPixels);
}

SDL_Surface* Load(SDL_Surface* (*loader)(SDL_RWops*), std::string_view bytes) {
  const SdlHandle<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  return stream ? loader(stream.get()) : nullptr;
}

// The file with only the chunks that make up its pixels, or nothing if it is cut short. The decoder would read on past
// the end of the bytes for as long as a chunk claims to be, and would unpack any amount of compressed text.
std::string BarePng(std::string_view bytes) {
  constexpr std::size_t kChunkOverhead = 12;  // length, type and checksum
  std::string bare(kPngSignature);
  for (bytes.remove_prefix(bare.size()); bytes.size() >= kChunkOverhead;) {
    const std::uint64_t size = kChunkOverhead + BigEndianAt(bytes, 0, 4);
    if (size > bytes.size()) break;
    const std::string_view type = bytes.substr(4, 4);
    const bool isCritical = (type[0] & 0x20) == 0;
    if (isCritical || type == "tRNS") bare += bytes.substr(0, size);
    if (type == "IEND") return bare;
    bytes.remove_prefix(size);
  }
  return "";
}

SDL_Surface* LoadPng(std::string_view bytes, int maxPixels) {
  const std::string png = BarePng(bytes);
  if (png.empty() || png.substr(12, 4) != "IHDR") return nullptr;
  return IsWithin(BigEndianAt(png, 16, 4), BigEndianAt(png, 20, 4), maxPixels) ? Load(IMG_LoadPNG_RW, png) : nullptr;
}

// Only tables, comments and application data may come before the frame. Past anything else the decoder could find
// another frame than this one.
std::optional<std::size_t> FindJpegFrame(std::string_view bytes) {
  for (std::size_t at = kJpegSignature.size(); BigEndianAt(bytes, at, 1) == 0xff;) {
    const std::uint64_t marker = BigEndianAt(bytes, at + 1, 1);
    if (marker >= 0xc0 && marker <= 0xc2) return at;
    const bool isPadding = marker == 0xff;
    const bool isTable = marker == 0xc4 || marker == 0xdb || marker == 0xdd;
    const bool isNote = marker == 0xfe || (marker >= 0xe0 && marker <= 0xef);
    if (!isPadding && !isTable && !isNote) break;
    at += isPadding ? 1 : 2 + BigEndianAt(bytes, at + 2, 2);
  }
  return std::nullopt;
}

int CountJpegScans(std::string_view bytes) {
  constexpr std::string_view kStartOfScan = "\xff\xda";
  int scans = 0;
  for (std::size_t at = bytes.find(kStartOfScan); at != bytes.npos; at = bytes.find(kStartOfScan, at + 1)) ++scans;
  return scans;
}

SDL_Surface* LoadJpeg(std::string_view bytes, int maxPixels) {
  const std::optional<std::size_t> at = FindJpegFrame(bytes);
  if (!at) return nullptr;
  const std::string_view frame = bytes.substr(*at);
  const bool isModest =
      IsWithin(BigEndianAt(frame, 7, 2), BigEndianAt(frame, 5, 2), maxPixels) && CountJpegScans(frame) <= kMaxJpegScans;
  return isModest ? Load(IMG_LoadJPG_RW, bytes) : nullptr;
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
  SdlHandle<SDL_Surface> surface;
  if (bytes.starts_with(kPngSignature)) surface.reset(LoadPng(bytes, maxPixels));
  if (bytes.starts_with(kJpegSignature)) surface.reset(LoadJpeg(bytes, maxPixels));
  // Pictures with alpha come from the decoder in these bytes already, and a conversion would only copy them.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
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

#include "host/window/display.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include "host/draw/live_canvas.h"

namespace nocturo {
namespace {

// What our pixels are to SDL.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Color ToSdlColor(Color color) {
  const Pixel pixel = ToPixel(color);
  return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel),
          static_cast<Uint8>(pixel >> 24)};
}

SDL_Rect ToSdlRect(const Rect& rect) {
  return {static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
          static_cast<int>(rect.height)};
}

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Draws each run of quads that share a texture and a clip in one call.
class GpuDisplay : public Display {
 public:
  GpuDisplay(SdlHandle<SDL_Renderer> renderer, SoftwareRenderer& textures)
      : renderer(std::move(renderer)), textures(textures) {}

  void Show(const DrawList& frame) override {
    std::erase_if(uploads, [&](const auto& upload) { return !textures.FindTexture(upload.first.first); });
    Clear(frame.background);
    for (const Quad& quad : frame.quads) Add(quad);
    Flush();
    SDL_RenderPresent(renderer.get());
  }

  void Reset() override { uploads.clear(); }

 private:
  struct Upload {
    SdlHandle<SDL_Texture> texture;
    int revision = -1;
  };

  void Clear(Color background) {
    const SDL_Color color = ToSdlColor(background);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
  }

  SDL_Texture* Uploaded(const Quad& quad) {
    Texture* source = textures.FindTexture(quad.texture);
    if (!source) return nullptr;
    const int level = source->LevelFor(quad);
    const Pixmap& pixmap = source->Level(level);
    Upload& upload = uploads[{quad.texture, level}];
    if (!upload.texture) {
      upload.texture.reset(
          SDL_CreateTexture(renderer.get(), kPixelFormat, SDL_TEXTUREACCESS_STATIC, pixmap.width, pixmap.height));
      SDL_SetTextureBlendMode(upload.texture.get(), PremultipliedBlend());
      SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
    }
    if (std::exchange(upload.revision, source->Revision()) != source->Revision()) {
      SDL_UpdateTexture(upload.texture.get(), nullptr, pixmap.pixels.data(),
                        pixmap.width * static_cast<int>(sizeof(Pixel)));
    }
    return upload.texture.get();
  }

  void Add(const Quad& quad) {
    SDL_Texture* texture = Uploaded(quad);
    if (quad.clip.IsEmpty() || (!texture && quad.texture != kNoTexture)) return;
    if (texture != batchTexture || quad.clip != batchClip) Flush();
    batchTexture = texture;
    batchClip = quad.clip;
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      const Vertex& vertex = quad.corners[corner];
      batch.push_back({{vertex.position.x, vertex.position.y}, ToSdlColor(vertex.color), {vertex.uv.x, vertex.uv.y}});
    }
  }

  void Flush() {
    if (batch.empty()) return;
    const SDL_Rect clip = ToSdlRect(batchClip);
    SDL_RenderSetClipRect(renderer.get(), &clip);
    SDL_RenderGeometry(renderer.get(), batchTexture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    batch.clear();
  }

  SdlHandle<SDL_Renderer> renderer;
  SoftwareRenderer& textures;
  std::map<std::pair<TextureId, int>, Upload> uploads;  // by texture and level
  std::vector<SDL_Vertex> batch;
  SDL_Texture* batchTexture = nullptr;
  Rect batchClip;
};

// A window's surface almost always has our pixels' order. The alpha that they leave there is not shown.
bool HasOurOrder(const SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_RGB888 || surface.format->format == kPixelFormat;
}

// Where the rows of the surface follow one another with no gap, its pixels are drawn on where they are.
std::optional<Canvas> DrawableSurface(SDL_Surface& surface, const DrawList& frame) {
  const bool isDrawable = HasOurOrder(surface) && !SDL_MUSTLOCK(&surface) &&
                          surface.pitch == surface.w * static_cast<int>(sizeof(Pixel)) &&
                          Vec2{static_cast<float>(surface.w), static_cast<float>(surface.h)} == frame.size;
  if (!isDrawable) return std::nullopt;
  return Canvas{static_cast<Pixel*>(surface.pixels), surface.w, surface.h};
}

// Rows in our order are copied as they are. SDL's general conversion, for any other surface, is slow.
void CopyToSurface(const Pixmap& pixels, const SDL_Rect& place, SDL_Surface& surface) {
  Uint8* corner = static_cast<Uint8*>(surface.pixels) + std::ptrdiff_t{place.y} * surface.pitch +
                  std::ptrdiff_t{place.x} * surface.format->BytesPerPixel;
  const Pixel* from = pixels.Row(place.y) + place.x;
  if (!HasOurOrder(surface)) {
    SDL_ConvertPixels(place.w, place.h, SDL_PIXELFORMAT_RGB888, from, pixels.width * static_cast<int>(sizeof(Pixel)),
                      surface.format->format, corner, surface.pitch);
    return;
  }
  for (int y = 0; y < place.h; ++y) {
    std::memcpy(corner + std::ptrdiff_t{y} * surface.pitch, from + std::ptrdiff_t{y} * pixels.width,
                place.w * sizeof(Pixel));
  }
}

// SDL's own software triangles do not filter, so our renderer draws what has changed, straight onto the window's
// surface where it can, and else into a canvas that it keeps, from which only that is copied. SDL keeps the surface's
// pixels until the window changes size, and an expose or a new size makes the next frame whole.
class SoftwareDisplay : public Display {
 public:
  SoftwareDisplay(SDL_Window& window, SoftwareRenderer& renderer) : window(window), canvas(renderer) {}

  void Show(const DrawList& frame) override {
    SDL_Surface* surface = SDL_GetWindowSurface(&window);
    if (!surface) return;
    const std::optional<Canvas> drawable = DrawableSurface(*surface, frame);
    const std::span<const Rect> changed = drawable ? canvas.ShowOn(frame, *drawable) : canvas.Show(frame);
    const Rect shared{0, 0, std::min(static_cast<float>(surface->w), frame.size.x),
                      std::min(static_cast<float>(surface->h), frame.size.y)};
    places.clear();
    for (const Rect& area : changed) {
      const SDL_Rect place = ToSdlRect(area.Intersection(shared));
      if (place.w <= 0 || place.h <= 0) continue;
      if (!drawable) CopyToSurface(canvas.Pixels(), place, *surface);
      places.push_back(place);
    }
    if (!places.empty()) SDL_UpdateWindowSurfaceRects(&window, places.data(), static_cast<int>(places.size()));
  }

  void Invalidate() override { canvas.Forget(); }

 private:
  SDL_Window& window;
  LiveCanvas canvas;
  std::vector<SDL_Rect> places;
};

// OpenGL that is itself emulated on the processor is slower than drawing directly.
bool IsEmulatedOpenGl() {
  constexpr unsigned kRendererName = 0x1f01;  // GL_RENDERER
  if (!SDL_GL_GetCurrentContext()) return false;
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kRendererName) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

}  // namespace

std::unique_ptr<Display> Display::For(SDL_Window& window, SoftwareRenderer& textures) {
  SdlHandle<SDL_Renderer> gpu(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  // A driver that the user has asked for by name is taken even if it is emulated.
  const bool isWorthUsing = gpu && (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !IsEmulatedOpenGl());
  // SDL's software renderer refuses this blend mode.
  if (isWorthUsing && SDL_SetRenderDrawBlendMode(gpu.get(), PremultipliedBlend()) == 0) {
    return std::make_unique<GpuDisplay>(std::move(gpu), textures);
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return std::make_unique<SoftwareDisplay>(window, textures);
}

}  // namespace nocturo

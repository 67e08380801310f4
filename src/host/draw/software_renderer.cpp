#include "host/draw/software_renderer.h"

#include <algorithm>

#include "host/draw/image_codec.h"

namespace nocturo {

std::optional<Bitmap> SoftwareRenderer::Decode(std::string_view bytes, int maxPixels) {
  return DecodeImage(bytes, maxPixels);
}

std::string SoftwareRenderer::Encode(const Bitmap& bitmap, ImageFormat format) { return EncodeImage(bitmap, format); }

TextureId SoftwareRenderer::CreateTexture(const Bitmap& bitmap) {
  textures.emplace(++lastId, bitmap);
  return lastId;
}

void SoftwareRenderer::UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) {
  if (Texture* found = FindTexture(texture)) found->Update(x, y, patch);
}

Pixmap SoftwareRenderer::Draw(const DrawList& frame) {
  Pixmap canvas(static_cast<int>(frame.size.x), static_cast<int>(frame.size.y));
  const Rect whole{0, 0, frame.size.x, frame.size.y};
  Redraw(frame, {&whole, 1}, canvas);
  return canvas;
}

void SoftwareRenderer::Redraw(const DrawList& frame, std::span<const Rect> areas, Pixmap& canvas) {
  const Rect whole{0, 0, static_cast<float>(canvas.width), static_cast<float>(canvas.height)};
  const Pixel background = ToPixel(frame.background);
  for (const Rect& changed : areas) {
    const Rect area = changed.Intersection(whole);
    if (area.IsEmpty()) continue;
    const auto [left, top, width, height] = area;
    for (int y = static_cast<int>(top); y < static_cast<int>(top + height); ++y) {
      std::fill_n(canvas.Row(y) + static_cast<int>(left), static_cast<int>(width), background);
    }
    for (Quad quad : frame.quads) {
      quad.clip = quad.clip.Intersection(area);
      if (quad.clip.IsEmpty()) continue;
      if (quad.texture == kNoTexture) {
        drawn.Rasterise(quad, 0, nullptr, canvas);
      } else if (Texture* texture = FindTexture(quad.texture)) {
        drawn.Rasterise(quad, texture->Revision(), &texture->Level(texture->LevelFor(quad)), canvas);
      }
    }
  }
  drawn.Forget();
}

Texture* SoftwareRenderer::FindTexture(TextureId texture) {
  const auto found = textures.find(texture);
  return found == textures.end() ? nullptr : &found->second;
}

}  // namespace nocturo

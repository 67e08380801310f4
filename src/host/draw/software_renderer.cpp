#include "host/draw/software_renderer.h"

#include <algorithm>

#include "host/draw/damage.h"
#include "host/draw/image_codec.h"
#include "host/draw/rasteriser.h"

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
  reaches.clear();
  for (const Quad& quad : frame.quads) reaches.push_back(Reach(quad));
  for (const Rect& changed : areas) {
    const Rect area = changed.Intersection(whole);
    if (area.IsEmpty()) continue;
    const auto [left, top, width, height] = area;
    for (int y = static_cast<int>(top); y < static_cast<int>(top + height); ++y) {
      std::fill_n(canvas.Row(y) + static_cast<int>(left), static_cast<int>(width), background);
    }
    for (std::size_t i = 0; i < frame.quads.size(); ++i) {
      if (!reaches[i].Overlaps(area)) continue;
      Quad quad = frame.quads[i];
      quad.clip = quad.clip.Intersection(area);
      if (quad.texture == kNoTexture) {
        Rasterise(quad, nullptr, canvas);
      } else if (Texture* texture = FindTexture(quad.texture)) {
        Rasterise(quad, &texture->Level(texture->LevelFor(quad)), canvas);
      }
    }
  }
}

Texture* SoftwareRenderer::FindTexture(TextureId texture) {
  const auto found = textures.find(texture);
  return found == textures.end() ? nullptr : &found->second;
}

}  // namespace nocturo

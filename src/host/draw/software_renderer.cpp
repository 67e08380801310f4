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
  Draw(frame, {0, 0, frame.size.x, frame.size.y}, canvas);
  return canvas;
}

void SoftwareRenderer::Draw(const DrawList& frame, const Rect& area, Pixmap& canvas) {
  const Rect whole = area.Intersection({0, 0, static_cast<float>(canvas.width), static_cast<float>(canvas.height)});
  if (whole.IsEmpty()) return;
  const Pixel background = ToPixel(frame.background);
  for (int y = static_cast<int>(whole.y); y < static_cast<int>(whole.Bottom()); ++y) {
    std::fill_n(canvas.Row(y) + static_cast<int>(whole.x), static_cast<int>(whole.width), background);
  }
  for (Quad quad : frame.quads) {
    quad.clip = quad.clip.Intersection(whole);
    if (quad.clip.IsEmpty()) continue;
    if (quad.texture == kNoTexture) {
      drawn.Rasterise(quad, 0, nullptr, canvas);
    } else if (Texture* texture = FindTexture(quad.texture)) {
      drawn.Rasterise(quad, texture->Revision(), &texture->Level(texture->LevelFor(quad)), canvas);
    }
  }
  drawn.Forget();
}

Texture* SoftwareRenderer::FindTexture(TextureId texture) {
  const auto found = textures.find(texture);
  return found == textures.end() ? nullptr : &found->second;
}

}  // namespace nocturo

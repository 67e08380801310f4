#include "host/draw/software_renderer.h"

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
  Pixmap canvas(static_cast<int>(frame.size.x), static_cast<int>(frame.size.y), ToPixel(frame.background));
  for (const Quad& quad : frame.quads) DrawQuad(quad, canvas);
  return canvas;
}

void SoftwareRenderer::DrawQuad(const Quad& quad, Pixmap& canvas) {
  if (quad.texture == kNoTexture) {
    Rasterise(quad, nullptr, canvas);
  } else if (Texture* texture = FindTexture(quad.texture)) {
    Rasterise(quad, &texture->Level(texture->LevelFor(quad)), canvas);
  }
}

Texture* SoftwareRenderer::FindTexture(TextureId texture) {
  const auto found = textures.find(texture);
  return found == textures.end() ? nullptr : &found->second;
}

}  // namespace nocturo

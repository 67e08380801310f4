#pragma once

#include <map>
#include <span>

#include "host/draw/damage.h"
#include "host/draw/texture.h"

namespace nocturo {

// Keeps the textures in memory and draws without a display. A window with a graphics card copies its textures from
// here.
class SoftwareRenderer : public Renderer {
 public:
  std::optional<Bitmap> Decode(std::string_view bytes, int maxPixels) override;
  std::string Encode(const Bitmap& bitmap, ImageFormat format) override;

  TextureId CreateTexture(const Bitmap& bitmap) override;
  void UpdateTexture(TextureId texture, int x, int y, const Bitmap& patch) override;
  Bitmap ReadTexture(TextureId texture) override { return textures.at(texture).Level(0).ToOpaqueBitmap(); }
  void FreeTexture(TextureId texture) override { textures.erase(texture); }

  Bitmap Capture(const DrawList& frame) override { return Draw(frame).ToOpaqueBitmap(); }

  Pixmap Draw(const DrawList& frame);
  // Draws the frame within the areas only, over what the canvas holds, each quad within its reach. Each of their
  // pixels comes out as in a whole frame, since a quad is clipped and not moved.
  void Redraw(const Reaching& frame, std::span<const Rect> areas, Pixmap& canvas);
  // The whole pixels that the quad may change: none where its texture is clear.
  Rect Reach(const Quad& quad);
  // Blends one quad onto the canvas; nothing for a texture that has been freed.
  void DrawQuad(const Quad& quad, Pixmap& canvas);
  // Null for a texture that has been freed.
  Texture* FindTexture(TextureId texture);

 private:
  std::map<TextureId, Texture> textures;
  TextureId lastId = kNoTexture;
};

}  // namespace nocturo

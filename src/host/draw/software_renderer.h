#pragma once

#include <map>
#include <span>

#include "host/draw/damage.h"
#include "host/draw/drawn_pictures.h"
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
  // How a quad is drawn: afresh, keeping nothing, or through the pictures kept from the drawings before, as a frame is.
  enum class Pictures { kFresh, kKept };
  // Blends one quad onto the canvas; nothing for a texture that has been freed, or for a quad that is not finite.
  void DrawQuad(const Quad& quad, Canvas canvas, Pictures pictures = Pictures::kFresh);
  // Draws the frame within the areas only, over what the canvas holds, each quad within its reach. Each of their
  // pixels comes out as in a whole frame, since a quad is clipped and not moved.
  void Redraw(const Reaching& frame, std::span<const Rect> areas, Canvas canvas);
  // The whole pixels that the quad may change: none where its texture is clear.
  Rect Reach(const Quad& quad);
  // The same, and within it the bands of rows that hug what the quad shows, with the revision of its texture.
  void AddReach(const Quad& quad, Reaches& reaches);
  // The revision of the quad's texture, or -1 if it has none or it has been freed.
  int RevisionOf(const Quad& quad);
  // Adds the areas in which what the quad shows may have changed with the updates of its texture since that revision;
  // false if that is no longer known.
  bool AddChanges(const Quad& quad, int since, std::vector<Rect>& areas);
  // Counts the updates that changed a texture, for those who keep what was drawn.
  std::int64_t Updates() const { return updates; }
  // Null for a texture that has been freed.
  Texture* FindTexture(TextureId texture);

 private:
  // The level of the quad's texture that is drawn, none without a texture, and its revision. Nothing for a texture
  // that has been freed, or a quad that is not drawable.
  struct Level {
    const Pixmap* pixels = nullptr;
    int revision = 0;
  };
  std::optional<Level> LevelOf(const Quad& quad);
  // False for a quad with a corner that is not a finite number, a fault of the content or the logic that made it,
  // which is told once.
  bool IsDrawable(const Quad& quad);
  // Nothing shows through wholly opaque pixels, so each quad is drawn over the area only where those of the quads
  // above it leave room, as their kept pictures show, and the background only where all of them do.
  void DrawArea(const Reaching& frame, const Rect& area, Canvas canvas);

  std::map<TextureId, Texture> textures;
  DrawnPictures drawn;
  TextureId lastId = kNoTexture;
  std::int64_t updates = 0;
  bool hasToldOfBadQuad = false;
  std::vector<Rect> bands;  // of a quad
  // Of an area, as it is drawn: what the quads above cover of each row, and the quads from the top down, with what
  // those above each cover of its rows, unless they cover them all.
  struct Laid {
    Quad quad;
    Level level;
    std::size_t firstHidden;  // in `hidden`
    bool isHidden;
  };
  std::vector<Pixmap::Columns> covered;
  std::vector<Laid> laid;
  std::vector<Pixmap::Columns> hidden;
};

}  // namespace nocturo

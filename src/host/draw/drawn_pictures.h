#pragma once

#include <unordered_map>
#include <vector>

#include "host/draw/rasteriser.h"

namespace nocturo {

// What textured quads lay on the canvas, kept at the scale at which they are drawn, so that drawing one again blends
// rows instead of filtering each pixel. A quad is kept once it is drawn again as it was before: when it has stood still
// since the last drawing, or when it comes back, as a figure that rocks or bobs keeps doing. The pixels are exactly
// those of Rasterise.
class DrawnPictures {
 public:
  // The texture is the level of `quad.texture` that is drawn, at that revision. Where `hidden` is given, for each row
  // of the quad's clip from its top, the quad leaves those columns alone: what is drawn over them covers them.
  void Rasterise(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas, Hidden hidden = {});
  // Widens, for each row of the quad's clip from its top, the columns known to be covered by those over which drawing
  // the quad would lay wholly opaque pixels, as its kept picture shows: to both where they meet, else to the wider.
  void AddOpaque(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas,
                 std::span<Pixmap::Columns> covered) const;
  // Keeps the picture of a quad that is hidden this time, as though it had been drawn.
  void Pass(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas);
  // Ends a drawing, and lets go of what the last ones did not use.
  void Forget();

  // The drawings for which a quad that is not drawn is remembered, in case it comes back: seven seconds of frames, in
  // which even a slow swing comes round, and the title's six-second loop too.
  static constexpr int kRemembered = 420;
  // Pictures are made for quads that come back only while all those kept take up less than this much, or as much as
  // this many canvases if that is more: a larger window draws each pose with more pixels.
  static constexpr std::size_t kMostBytes = std::size_t{32} << 20;
  static constexpr int kMostCanvases = 8;
  static std::size_t MostBytes(Canvas canvas);

 private:
  struct Key {
    Quad quad;  // its clip aside
    int revision;
    int width;  // of the level, which tells the levels apart
    Vec2 canvas;

    bool operator==(const Key&) const = default;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const;
  };
  // Columns of a row, from the picture's left, that show: one opaque colour over them all, or pixels of their own,
  // copied where they are all wholly opaque and many, and else blended.
  struct Run {
    enum Kind : std::uint8_t { kFill, kCopy, kBlend };

    // Eight bytes, so that a row's runs come into the caches with few loads.
    std::uint32_t left : 15;
    std::uint32_t right : 15;
    std::uint32_t kind : 2;  // a Kind
    std::uint32_t value;     // the colour of a fill; for the others, where their pixels begin
  };
  // The widest picture whose runs can say where they lie.
  static constexpr int kWidest = (1 << 15) - 1;
  // The pixels of the quad that fall on the canvas, from `left` `top` on, as the runs of each row.
  struct Picture {
    bool IsReady() const { return !firstRuns.empty(); }
    std::size_t Bytes() const {
      return pixels.size() * sizeof(Pixel) + runs.size() * sizeof(Run) + firstRuns.size() * sizeof(std::size_t) +
             opaque.size() * sizeof(Pixmap::Columns);
    }

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;  // of the runs that are not fills
    std::vector<Run> runs;
    std::vector<std::size_t> firstRuns;  // of each row, and the end of the last
    // The widest stretch of each row whose pixels are all wholly opaque.
    std::vector<Pixmap::Columns> opaque;
    int lastUse = 0;
    // Of the drawing that used it last, as UseOf answers.
    bool isBack = false;
    bool isStill = false;
  };

  static Key KeyOf(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas);
  // Marks the picture as used by this drawing, and answers whether the quad was drawn so in an earlier one that is
  // still remembered, and whether that was the last. A quad used in several areas of a drawing is answered for alike
  // in each.
  struct Use {
    Picture& picture;
    bool isBack;
    bool isStill;
  };
  Use UseOf(const Key& key);
  static void AddRuns(const Pixel* row, int count, Picture& picture);
  void LetGo(Picture& picture);

  std::unordered_map<Key, Picture, Hash> pictures;
  // The pictures of quads that stood still, let go as soon as a drawing does not use them. A picture of a quad that
  // came back is kept for as long as the quad is remembered.
  std::vector<Picture*> standing;
  std::size_t keptBytes = 0;  // of the pictures that are ready
  int drawing = 0;
  std::vector<Pixel> row;  // of a quad drawn afresh
};

}  // namespace nocturo

#pragma once

#include <unordered_map>

#include "host/draw/pixmap.h"

namespace nocturo {

// Blends a quad, taken to be a parallelogram, onto the canvas: bilinear filtering, and smooth edges when it is turned.
// Without a texture it is plain colour. A pixel comes out the same whatever the clip around it.
void Rasterise(const Quad& quad, const Pixmap* texture, Canvas canvas);

// What textured quads lay on the canvas, kept at the scale at which they are drawn while they stand still, so that
// drawing one again blends rows instead of filtering each pixel. The pixels are exactly those of Rasterise.
class DrawnPictures {
 public:
  // The texture is the level of `quad.texture` that is drawn, at that revision.
  void Rasterise(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas);
  // Whether drawing the quad would lay wholly opaque pixels over all of its clip, as its kept picture shows.
  bool Covers(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas) const;
  // Keeps the picture of a quad that is hidden this time, as though it had been drawn.
  void Pass(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas);
  // Lets go of the pictures that the last two drawings did not use.
  void Forget();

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
  // Columns of a row, from the picture's left, that are wholly opaque or else are blended.
  struct Run {
    int left;
    int right;
    bool isOpaque;
  };
  // The pixels of the quad that fall on the canvas, from `left` `top` on, and the runs of each row that show.
  struct Picture {
    bool IsReady() const { return !firstRuns.empty(); }

    Pixmap pixels;
    int left = 0;
    int top = 0;
    std::vector<Run> runs;
    std::vector<std::size_t> firstRuns;  // of each row, and the end of the last
    int lastUse = 0;
  };

  static Key KeyOf(const Quad& quad, int revision, const Pixmap* texture, Canvas canvas);
  // Marks the picture as used by this drawing, and answers whether the quad has stood still since the last.
  std::pair<Picture&, bool> Use(const Key& key);
  static void AddRuns(const Pixel* row, int count, std::vector<Run>& runs);

  std::unordered_map<Key, Picture, Hash> pictures;
  int drawing = 0;
  std::vector<Pixel> row;  // of a quad drawn afresh
};

}  // namespace nocturo

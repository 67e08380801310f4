#pragma once

#include <deque>

#include "host/draw/pixmap.h"

namespace nocturo {

// A picture in memory, with the smaller copies that have been needed to draw it smoothly.
class Texture {
 public:
  explicit Texture(const Bitmap& bitmap);

  // The picture halved that many times.
  const Pixmap& Level(int halvings);
  // The level at which the quad has at most two texels to a pixel, which is as many as a bilinear filter sees.
  int LevelFor(const Quad& quad) const;

  // Where a sample at that level may find anything that is not wholly clear, in the texture's uv. It is unbounded
  // across an edge that the picture touches, since a sample beyond the edge repeats it.
  Rect Visible(int halvings) const;

  void Update(int x, int y, const Bitmap& patch);
  // Counts the updates, for those who keep a copy.
  int Revision() const { return revision; }

 private:
  std::deque<Pixmap> levels;
  Rect content;  // in texels of the full size, around what is not clear
  int revision = 0;
};

}  // namespace nocturo

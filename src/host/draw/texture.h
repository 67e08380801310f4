#pragma once

#include <deque>
#include <optional>
#include <vector>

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

  // Answers whether the patch changed any texel; only then is it a new revision.
  bool Update(int x, int y, const Bitmap& patch);
  // Counts the updates, for those who keep a copy.
  int Revision() const { return revision; }
  // Where the updates since that revision may have changed what a sample at that level sees, in the texture's uv;
  // nothing if that is no longer known.
  std::optional<std::vector<Rect>> ChangedSince(int since, int halvings) const;

  // The updates whose changes are known.
  static constexpr int kKeptRevisions = 16;

 private:
  // Where a sample may see a box of texels of the full size, with that margin around it, in uv.
  Rect Seen(const Rect& texels, float margin) const;

  std::deque<Pixmap> levels;
  Rect content;  // in texels of the full size, around what is not clear
  int revision = 0;
  // What the last updates changed, in texels of the full size.
  struct Change {
    int revision;
    Rect texels;
  };
  std::deque<Change> changes;
};

}  // namespace nocturo

#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/host.h"
#include "host/draw/footprint.h"

namespace nocturo {

// The quad's footprint within its clip; with its texture, only where that shows the `visible` part of it, in uv.
Rect Reach(const Quad& quad);
Rect Reach(const Quad& quad, const Rect& visible);
// Adds rectangles within the reach, each in a band of rows of its own, that hold every pixel that drawing the quad may
// change: in each band, only as wide as the shown columns of the texture rows that it reads. `level` is the level of
// its texture that is drawn.
void AddBands(const Quad& quad, const Rect& reach, const Pixmap& level, std::vector<Rect>& bands);

// What drawing each quad of a frame may change, as it was drawn over a revision of its texture: a rectangle around it
// all, and rectangles within that which hold every pixel that it may change.
class Reaches {
 public:
  void Clear();
  void Add(const Rect& whole, int revision = -1) { Add(whole, {&whole, 1}, revision); }
  void Add(const Rect& whole, std::span<const Rect> parts, int revision);
  // Another's quad, as it was.
  void Add(const Reaches& other, std::size_t quad) { Add(other[quad], other.Parts(quad), other.Revision(quad)); }

  const Rect& operator[](std::size_t quad) const { return wholes[quad]; }
  std::span<const Rect> Parts(std::size_t quad) const;
  int Revision(std::size_t quad) const { return revisions[quad]; }

 private:
  std::vector<Rect> wholes;
  std::vector<Rect> parts;
  std::vector<std::size_t> ends;  // of the parts of each quad
  std::vector<int> revisions;
};

// A frame, and the reaches of its quads.
struct Reaching {
  const DrawList& frame;
  const Reaches& reaches;
};

// Adds the areas in which what a quad shows may have changed since it was drawn over that revision of its texture;
// false if that is not known.
using TextureChanges = std::function<bool(const Quad& quad, int since, std::vector<Rect>& areas)>;

// Whole-pixel rectangles, which may overlap, outside which the two frames look the same. Changes far apart stay apart
// where redrawing the space between them would cost more than a rectangle of its own. A quad that keeps its place over
// another revision of its texture changes all of its reach, unless `changes` knows better.
std::vector<Rect> ChangedAreas(const Reaching& before, const Reaching& after, const TextureChanges& changes = {});

}  // namespace nocturo

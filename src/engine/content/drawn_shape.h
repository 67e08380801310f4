#pragma once

#include <cstdint>
#include <vector>

#include "engine/host.h"

namespace nocturo {

// How far each place in and around a picture lies from what it draws, so that a thing can take presses on its drawn
// pixels and a margin around them rather than on the empty corners of its box. Places are the picture's design units.
class DrawnShape {
 public:
  // The farthest distance known, beyond the picture's box as well.
  static constexpr float kReach = 48;

  DrawnShape() = default;
  // A pixel at least half opaque is drawn. The bitmap spans the box.
  DrawnShape(const Bitmap& bitmap, const Rect& box);

  // From the point to the nearest drawn pixel, to within a unit; infinite where that is beyond kReach.
  float DistanceTo(Vec2 point) const;

 private:
  Rect area;  // the picture's box, and kReach around it
  int columns = 0;
  int rows = 0;
  std::vector<std::uint8_t> distances;  // for each unit square of the area, in whole units
};

}  // namespace nocturo

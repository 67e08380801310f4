#pragma once

#include <functional>

#include "engine/draw/view.h"
#include "engine/host.h"

namespace nocturo {

// An active object as it lies on the screen, in design units.
struct Placement {
  Object* object = nullptr;
  Transform transform;
  // How pressed buttons give way. It changes what is drawn, never where presses land.
  Transform pressed;
  Rect clip;
  float alpha = 1;
  bool blocksRaycasts = true;
};

// Every active object under the root, in drawing order.
std::vector<Placement> PlaceObjects(Object& root, const View& view);

// Adds what one object draws to a frame.
class Painter {
 public:
  Painter(DrawList& frame, const View& view, const Placement& placement);

  // From the object's units to window pixels.
  const Transform& ToPixels() const { return toPixels; }
  bool IsOnScreen(const Rect& box) const { return toPixels.Bounds(box).Overlaps(clip); }

  void DrawRect(TextureId texture, const Rect& box, const Rect& uv, Color color);
  // The corners are in window pixels already.
  void DrawPixelQuad(TextureId texture, std::array<Vertex, 4> corners);

 private:
  DrawList& frame;
  Transform toPixels;
  Rect clip;
  float alpha;
};

// Top left, top right, bottom right, bottom left.
std::array<Vertex, 4> Corners(const Rect& box, const Rect& uv, Color color);

}  // namespace nocturo

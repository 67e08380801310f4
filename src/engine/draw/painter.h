#pragma once

#include <cstdint>
#include <functional>
#include <span>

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

class Button;
class CanvasGroup;
class Clip;
class Image;

// Places the active objects under a root. Which objects those are, in what order, and which of their components
// placing and drawing read, follow from the shape of the world alone, so they are kept while it stays the same; their
// fields are read anew on every call.
class Placer {
 public:
  // Every active object under the root, in drawing order. The list holds until the next call.
  const std::vector<Placement>& Place(Object& root, const View& view);
  // The components of the object of a placement that may draw, in their order on it.
  std::span<Component* const> Drawers(std::size_t placement) const {
    return std::span(drawers).subspan(entries[placement].firstDrawer, entries[placement].drawerCount);
  }
  // Looks at the objects again on the next call, as when a type turns out to draw nothing.
  void Forget() { shape = ~std::uint64_t{0}; }

 private:
  static constexpr std::uint32_t kScreen = ~std::uint32_t{0};

  struct Entry {
    Object* object;
    const CanvasGroup* group;
    const Button* button;
    const Image* image;  // of a button, whose picture it shrinks around
    const Clip* clip;
    std::uint32_t parent;  // the entry of the object's parent, or kScreen
    std::uint32_t firstDrawer;
    std::uint32_t drawerCount;
  };

  void Plan(Object& object, std::uint32_t parent);
  void TouchAll() const;

  std::vector<Entry> entries;
  std::vector<Component*> drawers;
  std::vector<Placement> placements;
  // For each placement, the clip of what its object's children draw.
  std::vector<Rect> innerClips;
  const Object* root = nullptr;
  std::uint64_t shape = ~std::uint64_t{0};
};

// Every active object under the root, in drawing order, found afresh.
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

#pragma once

#include "host/draw/software_renderer.h"

namespace nocturo {

// A picture of the window that follows its frames and redraws only what changed.
class LiveCanvas {
 public:
  explicit LiveCanvas(SoftwareRenderer& renderer) : renderer(renderer) {}

  // Answers the areas that it redrew, on pixels of its own. A frame of another size is drawn whole on new ones.
  std::span<const Rect> Show(const DrawList& frame);
  // The same on pixels of the frame's size held elsewhere, which must still show the last frame unless they are new:
  // in another place, or of another size, they are drawn whole.
  std::span<const Rect> ShowOn(const DrawList& frame, Canvas pixels);
  // The next frame is drawn whole.
  void Forget() {
    shown = {};
    reaches.Clear();
  }
  // Its own pixels.
  const Pixmap& Pixels() const { return own; }

 private:
  SoftwareRenderer& renderer;
  Pixmap own;
  Canvas drawnOn{nullptr, 0, 0};
  DrawList shown;
  Reaches reaches;  // of the quads shown, as they were drawn
  Reaches next;
  std::vector<Rect> changed;
};

}  // namespace nocturo

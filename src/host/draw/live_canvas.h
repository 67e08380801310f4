#pragma once

#include "host/draw/software_renderer.h"

namespace nocturo {

// A picture of the window that follows its frames and redraws only what changed.
class LiveCanvas {
 public:
  explicit LiveCanvas(SoftwareRenderer& renderer) : renderer(renderer) {}

  // Answers the areas that it redrew. A frame of another size is drawn whole on a new canvas.
  std::span<const Rect> Show(const DrawList& frame);
  // The next frame is drawn whole.
  void Forget() {
    shown = {};
    reaches.Clear();
  }
  const Pixmap& Pixels() const { return canvas; }

 private:
  SoftwareRenderer& renderer;
  Pixmap canvas;
  DrawList shown;
  Reaches reaches;  // of the quads shown, as they were drawn
  Reaches next;
  std::vector<Rect> changed;
};

}  // namespace nocturo

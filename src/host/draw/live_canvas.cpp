#include "host/draw/live_canvas.h"

namespace nocturo {

std::span<const Rect> LiveCanvas::Show(const DrawList& frame) {
  const int width = static_cast<int>(frame.size.x);
  const int height = static_cast<int>(frame.size.y);
  if (canvas.width != width || canvas.height != height) {
    canvas = Pixmap(width, height);
    Forget();
  }
  std::vector<Rect> next;
  next.reserve(frame.quads.size());
  // A texture may be gone by the next frame, so what a quad reached is kept from when it was drawn.
  for (const Quad& quad : frame.quads) next.push_back(renderer.Reach(quad));
  changed = ChangedAreas({shown, reaches}, {frame, next});
  renderer.Redraw({frame, next}, changed, canvas);
  shown = frame;
  reaches = std::move(next);
  return changed;
}

}  // namespace nocturo

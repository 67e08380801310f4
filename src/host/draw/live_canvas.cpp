#include "host/draw/live_canvas.h"

namespace nocturo {

std::span<const Rect> LiveCanvas::Show(const DrawList& frame) {
  const int width = static_cast<int>(frame.size.x);
  const int height = static_cast<int>(frame.size.y);
  if (own.width != width || own.height != height) own = Pixmap(width, height);
  return ShowOn(frame, own);
}

std::span<const Rect> LiveCanvas::ShowOn(const DrawList& frame, Canvas pixels) {
  if (pixels.pixels != drawnOn.pixels || pixels.width != drawnOn.width || pixels.height != drawnOn.height) Forget();
  drawnOn = pixels;
  std::vector<Rect> next;
  next.reserve(frame.quads.size());
  // A texture may be gone by the next frame, so what a quad reached is kept from when it was drawn.
  for (const Quad& quad : frame.quads) next.push_back(renderer.Reach(quad));
  changed = ChangedAreas({shown, reaches}, {frame, next});
  renderer.Redraw({frame, next}, changed, pixels);
  shown = frame;
  reaches = std::move(next);
  return changed;
}

}  // namespace nocturo

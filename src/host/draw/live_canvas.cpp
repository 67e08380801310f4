#include "host/draw/live_canvas.h"

#include <utility>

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
  // A texture may be gone by the next frame, so what a quad reached is kept from when it was drawn. A quad that keeps
  // its place over a texture that has not changed reaches as far as it did.
  next.Clear();
  for (std::size_t i = 0; i < frame.quads.size(); ++i) {
    const Quad& quad = frame.quads[i];
    if (i < shown.quads.size() && shown.quads[i] == quad && reaches.Revision(i) == renderer.RevisionOf(quad)) {
      next.Add(reaches, i);
    } else {
      renderer.AddReach(quad, next);
    }
  }
  changed = ChangedAreas({shown, reaches}, {frame, next}, [&](const Quad& quad, int since, std::vector<Rect>& areas) {
    return renderer.AddChanges(quad, since, areas);
  });
  renderer.Redraw({frame, next}, changed, pixels);
  shown = frame;
  std::swap(reaches, next);
  return changed;
}

}  // namespace nocturo

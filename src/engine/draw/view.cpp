/*
 * Names the camera's and the scaler's fields to their schemas, and turns those fields and the
 * window's size into the mapping from design units to pixels.
 */
#include "engine/draw/view.h"

#include <algorithm>

namespace nocturo {

void Camera::Describe(Schema<Camera>& is) {
  is.Field("viewport", &Camera::viewport);
  is.Field("backgroundColor", &Camera::backgroundColor);
  is.Field("orthographicSize", &Camera::orthographicSize);
}

void CanvasScaler::Describe(Schema<CanvasScaler>& is) {
  is.Field("referenceResolution", &CanvasScaler::referenceResolution);
  is.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

View View::Of(Vec2 windowSize, const Camera* camera, const CanvasScaler* scaler) {
  const Rect viewport = Transform::Of({}, 0, windowSize).Bounds(camera ? camera->viewport : Rect{0, 0, 1, 1});
  const Vec2 reference = scaler ? scaler->referenceResolution : kDesignSize;
  const float toWidth = viewport.width / reference.x;
  const float toHeight = viewport.height / reference.y;
  // For a viewport of 1000 by 500 pixels and a reference of 500 by 500 the ratios are 2 and 1, so
  // a match of 0.5 gives 1.5. Without a scaler the smaller ratio wins, so that the design area
  // fits both ways.
  const float scale = scaler ? Lerp(toWidth, toHeight, scaler->matchWidthOrHeight) : std::min(toWidth, toHeight);

  View view;
  view.windowSize = windowSize;
  view.toPixels = Transform::Of(viewport.Centre() - kDesignSize * (scale / 2), 0, {scale, scale});
  if (scaler) view.visible = view.toPixels.Inverse().Bounds(viewport);
  if (camera) view.background = camera->backgroundColor;
  return view;
}

}  // namespace nocturo

#pragma once

#include "engine/scene/object.h"

namespace nocturo {

// Chooses the part of the window that the scene is drawn in, and the colour around and behind it.
class Camera : public Component {
 public:
  static constexpr Color kDefaultBackground = kInk;

  static void Describe(Schema<Camera>& is);

  Rect viewport{0, 0, 1, 1};  // in shares of the window
  Color backgroundColor = kDefaultBackground;
  // Half the height of the camera's world. Scenes are laid out on the canvas, which does not depend on it.
  float orthographicSize = 5;
};

// Scales the design area to the viewport's width (match 0) or height (match 1) and lets the scene use all of the
// viewport. Without one, the whole design area is fitted in and nothing is drawn outside it.
class CanvasScaler : public Component {
 public:
  static void Describe(Schema<CanvasScaler>& is);

  Vec2 referenceResolution = kDesignSize;
  float matchWidthOrHeight = 0;
};

// How design units lie in the window. The design area is always centred in the viewport.
struct View {
  static View Of(Vec2 windowSize, const Camera* camera, const CanvasScaler* scaler);

  Vec2 windowSize = kDesignSize;
  Transform toPixels;
  Rect visible{0, 0, kDesignSize.x, kDesignSize.y};  // in design units
  Color background = Camera::kDefaultBackground;

  Vec2 ToDesign(Vec2 pixel) const { return toPixels.Inverse().Apply(pixel); }
};

const View& Screen();

}  // namespace nocturo

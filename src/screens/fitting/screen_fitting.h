#pragma once

// Components that adapt a scene to the shape of the screen when their object is created.

#include "engine/draw/view.h"

namespace nocturo {

// Moves its object down, clear of the notch, on screens taller than 9:19.
class SafeArea : public Component {
 public:
  static void Describe(Schema<SafeArea>& is) { is.Field("parentCanvas", &SafeArea::parentCanvas, Lookup::ByType); }

  void OnCreate() override;

 protected:
  void MoveDown(float pixels);

 private:
  Ref<CanvasScaler> parentCanvas;
};

// Moves its object down on screens that are at least three times as long as they are broad.
class SafeAreaItems : public SafeArea {
 public:
  static void Describe(Schema<SafeAreaItems>& is);

  void OnCreate() override;

 private:
  float offset = 0;
};

// Narrows the camera beside it to the design's shape, between black bars, and then removes itself.
class CameraAspectComponents : public Component {
 public:
  static void Describe(Schema<CameraAspectComponents>& is);

  void OnCreate() override;

 private:
  float _sizeH = kDesignSize.y;
  float _sizeW = kDesignSize.x;
};

// Widens the view of the camera beside it on screens narrower than the design.
class CameraAspectComponents2 : public Component {
 public:
  static void Describe(Schema<CameraAspectComponents2>& is);

  void OnCreate() override;

 private:
  int MaxDesignWidth = 640;
  float DesignRatioW = 9;
  float DesignRatioH = 16;
  float DefaultOrthographicSize = 5;
};

// Makes the canvas scaler beside it keep the whole design area in view, also when a window changes its shape.
class CanvasScreenAutoFix : public Component {
 public:
  void OnCreate() override { OnScreenResized(); }
  void OnScreenResized() override;
};

}  // namespace nocturo

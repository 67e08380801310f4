/*
 * Adapts objects, cameras and canvases to the window's proportions. The two safe-area classes
 * share MoveDown, the two camera classes either cut the viewport or enlarge the view, and the
 * canvas class picks the side that sets its scale. All but the last measure the window once, on
 * creation.
 */
#include "screens/fitting/screen_fitting.h"

#include <algorithm>
#include <cmath>

namespace nocturo {
namespace {

constexpr float kDesignAspect = 9.0f / 16;
constexpr float kNotchedAspect = 9.0f / 19;
constexpr float kNotchPixels = 157;
constexpr float kItemsMarginPixels = 72;

// Width over height, so a taller screen has a smaller value: 1080 x 2340 gives about 0.46, below
// the 0.474 of 9:19.
float ScreenAspect() { return Screen().windowSize.x / Screen().windowSize.y; }

// A value exactly halfway goes to the even neighbour.
float RoundToHundredths(float value) { return std::nearbyint(value * 100) / 100; }

}  // namespace

void SafeArea::OnCreate() {
  if (ScreenAspect() < kNotchedAspect) MoveDown(kNotchPixels);
}

void SafeArea::MoveDown(float pixels) {
  // Converts window pixels to canvas units: with a reference height of 1920 and a window 2340
  // high, 157 pixels become about 129 units.
  Owner().position.y += parentCanvas->referenceResolution.y * pixels / Screen().windowSize.y;
}

void SafeAreaItems::Describe(Schema<SafeAreaItems>& is) {
  is.Base<SafeArea>();
  is.Field("offset", &SafeAreaItems::offset);
}

void SafeAreaItems::OnCreate() {
  const auto [shorter, longer] = std::minmax(Screen().windowSize.x, Screen().windowSize.y);
  if (longer >= 3 * shorter) MoveDown(offset + kItemsMarginPixels);
}

void CameraAspectComponents::Describe(Schema<CameraAspectComponents>& is) {
  is.Field("_sizeH", &CameraAspectComponents::_sizeH);
  is.Field("_sizeW", &CameraAspectComponents::_sizeW);
}

void CameraAspectComponents::OnCreate() {
  Camera& camera = Owner().Require<Camera>();
  const float design = _sizeH / _sizeW;
  const float screen = Screen().windowSize.y / Screen().windowSize.x;
  // The smaller ratio over the larger, so it is at most 1. A 16:9 design on a 1080 x 2340 screen
  // gives 0.82, with a bar of 0.09 at top and bottom. With equal ratios neither branch below runs
  // and the viewport stays as it was.
  const float share = std::min(design, screen) / std::max(design, screen);
  const float bar = RoundToHundredths((1 - share) / 2);
  if (design > screen) camera.viewport = {bar, 0, RoundToHundredths(share), 1};
  if (design < screen) camera.viewport = {0, bar, 1, RoundToHundredths(share)};
  camera.backgroundColor = kBlack;
  Destroy();
}

void CameraAspectComponents2::Describe(Schema<CameraAspectComponents2>& is) {
  is.Field("MaxDesignWidth", &CameraAspectComponents2::MaxDesignWidth);
  is.Field("DesignRatioW", &CameraAspectComponents2::DesignRatioW);
  is.Field("DesignRatioH", &CameraAspectComponents2::DesignRatioH);
  is.Field("DefaultOrthographicSize", &CameraAspectComponents2::DefaultOrthographicSize);
}

void CameraAspectComponents2::OnCreate() {
  Camera& camera = Owner().Require<Camera>();
  camera.orthographicSize = DefaultOrthographicSize;
  if (ScreenAspect() >= DesignRatioW / DesignRatioH) return;
  camera.backgroundColor = {0, 0, 0, 0.1f};
  // Half the width divided by the aspect is half the height: a width of 10 at an aspect of 0.5
  // gives 10, a view 20 high.
  camera.orthographicSize = static_cast<float>(MaxDesignWidth) / 2 / ScreenAspect();
}

void CanvasScreenAutoFix::OnScreenResized() {
  Owner().Require<CanvasScaler>().matchWidthOrHeight = ScreenAspect() < kDesignAspect ? 0 : 1;
}

}  // namespace nocturo

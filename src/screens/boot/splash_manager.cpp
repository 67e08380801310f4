/*
 * Fades the splash panel in, dims it and then hides its canvas, with the fade started from outside
 * through FadeIn. The flag isShowedSplash is set at the end of that run, and a component created
 * with it set hides the canvas at once.
 */
#include "screens/boot/splash_manager.h"

#include "core/effects/fade_group.h"
#include "core/tags.h"
#include "engine/ui/widgets.h"

namespace nocturo {
namespace {

constexpr auto kCanvasName = "CanvasSplash";
constexpr auto kPanelName = "SplashPanel";

}  // namespace

void SplashManager::Describe(Schema<SplashManager>& is) {
  is.Field("canvasSplash", &SplashManager::canvasSplash, Lookup::Optional);
  is.Field("panelSplash", &SplashManager::panelSplash, Lookup::Optional);
  is.Field("isShowedSplash", &SplashManager::isShowedSplash);
  is.Handler("FadeIn", &SplashManager::FadeIn);
  is.Handler("hide", &SplashManager::hide);
}

void SplashManager::OnCreate() {
  FillByName(panelSplash, kPanelName);
  FillByName(canvasSplash, kCanvasName);
  if (isShowedSplash) hide();
  // Only the singleton's own instance survives a scene load.
  if (IsInstance()) Owner().KeepAcrossLoads();
}

void SplashManager::hide() {
  FillByName(canvasSplash, kCanvasName);
  if (canvasSplash) canvasSplash->Hide();
}

Routine SplashManager::Fade() {
  co_await FadeGroup(panelSplash, 0, 1, 1.5f);
  // Dims to 0.3 only, so the panel stays faintly visible until endFade hides the canvas.
  co_await FadeGroup(panelSplash, 1, 0.3f, 1.2f);
  co_await endFade();
}

Routine SplashManager::endFade() {
  isShowedSplash = true;
  co_await Seconds(0.2f);
  hide();
}

}  // namespace nocturo

#include "screens/boot/splash_manager.h"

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
  if (!panelSplash) panelSplash = Find(kPanelName);
  if (!canvasSplash) canvasSplash = Find(kCanvasName);
  if (isShowedSplash) hide();
  if (IsInstance()) Owner().KeepAcrossLoads();
}

void SplashManager::hide() {
  if (!canvasSplash) canvasSplash = Find(kCanvasName);
  if (canvasSplash) canvasSplash->Hide();
}

Routine SplashManager::Fade() {
  const auto setAlpha = [group = Ref(&panelSplash->Require<CanvasGroup>())](float alpha) { group->alpha = alpha; };
  co_await TweenValue(panelSplash, 0, 1, 1.5f, setAlpha);
  co_await TweenValue(panelSplash, 1, 0.3f, 1.2f, setAlpha);
  co_await endFade();
}

Routine SplashManager::endFade() {
  isShowedSplash = true;
  co_await Seconds(0.2f);
  hide();
}

}  // namespace nocturo

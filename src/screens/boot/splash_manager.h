#pragma once

#include "engine/scene/singleton.h"

namespace nocturo {

// Fades the splash in and out. It outlives the boot scene, so the title loads behind it.
class SplashManager : public SceneSingleton<SplashManager> {
 public:
  static void Describe(Schema<SplashManager>& is);

  void FadeIn() { Start(Fade()); }
  void hide();

  void OnCreate() override;

 private:
  Routine Fade();
  Routine endFade();

  Ref<Object> canvasSplash;
  Ref<Object> panelSplash;
  bool isShowedSplash = false;
};

}  // namespace nocturo

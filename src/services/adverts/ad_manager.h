#pragma once

#include "engine/scene/singleton.h"

namespace nocturo {

// Shows the banner when it starts and when a stage is cleared. It comes with the launch prefab, so Instance() is empty
// in a game that was started straight in a stage.
class ADManager : public SceneSingleton<ADManager> {
 public:
  static void Describe(Schema<ADManager>& is);

  void showBannerAdGo();
  void hideBannerGO();
  // Switches whichever of the result screen's buttons are there.
  void ToggleButtonState(bool state);
  void HandleOnAdOpening() { ToggleButtonState(true); }
  void HandleOnAdLoaded() { ToggleButtonState(true); }
  void HandleOnAdFailedToLoad() { ToggleButtonState(true); }

  void OnCreate() override;
  void OnStart() override { showBannerAdGo(); }
};

}  // namespace nocturo

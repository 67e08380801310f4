/*
 * Forwards banner requests to GameAdManager and switches the result buttons, which it looks up by
 * name on each call.
 */
#include "services/adverts/ad_manager.h"

#include "engine/ui/widgets.h"
#include "services/adverts/game_ad_manager.h"

namespace nocturo {

void ADManager::Describe(Schema<ADManager>& is) {
  is.Handler("showBannerAdGo", &ADManager::showBannerAdGo);
  is.Handler("hideBannerGO", &ADManager::hideBannerGO);
  is.Handler("ToggleButtonState", &ADManager::ToggleButtonState);
}

void ADManager::OnCreate() {
  // Only the object holding the singleton is kept when scenes change.
  if (IsInstance()) Owner().KeepAcrossLoads();
}

void ADManager::showBannerAdGo() { GameAdManager::Instance().ShowBanner(); }

void ADManager::hideBannerGO() { GameAdManager::Instance().RemoveBanner(); }

void ADManager::ToggleButtonState(bool state) {
  for (const char* name : {"ButtonRetry", "ButtonOther", "ButtonNext"}) {
    const Object* object = Find(name);
    // A missing object and an object without a Button both end as null here and are skipped.
    if (Button* button = object ? object->Get<Button>() : nullptr) button->interactable = state;
  }
}

}  // namespace nocturo

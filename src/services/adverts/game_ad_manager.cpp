#include "services/adverts/game_ad_manager.h"

namespace nocturo {

void GameAdManager::ShowBanner() { Log("[GameAdManager]Show Banner ad"); }

void GameAdManager::RemoveBanner() { Log("[GameAdManager]Remove Banner ad"); }

void GameAdManager::ShowInterstitial() { Log("GameAdManager is not init, return"); }

void GameAdManager::ShowVideo(Action tempSuccessAction, Action) {
  Log("Show video ad");
  if (tempSuccessAction) tempSuccessAction();
}

}  // namespace nocturo

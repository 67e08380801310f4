#pragma once

#include "engine/scene/singleton.h"

namespace nocturo {

// The one advert service that the game talks to. Every call returns at once.
class GameAdManager : public SingletonMono<GameAdManager> {
 public:
  // How many presses on the result screens lie between two interstitials. Always above 0.
  static int InstCounter() { return Instance().mDefaultInstCounter; }

  void Init();
  void RequestAds();
  // Asks the cross-promotion server for another interval, which then holds until the game ends.
  void FetchAdConfig();

  void ShowBanner();
  void RemoveBanner();
  void HideBannerForSeconds(int seconds);
  void ShowInterstitial();
  // At most one of the two runs, perhaps after the caller's scene has gone: capture a Ref.
  void ShowVideo(Action tempSuccessAction, Action failAction);
  bool getRewardOK() const;

  bool IsAdRemoved();
  void SetAdRemove(bool removed);

 private:
  Routine HideBannerAWhile(int seconds);

  bool isInit = false;
  bool isAdRemoved = false;
  int mDefaultInstCounter = 5;
};

}  // namespace nocturo

#pragma once

#include <string>

#include "core/flow/hint_manager.h"
#include "engine/scene/singleton.h"

namespace nocturo {

// An older manager of full-screen adverts, which scenes may still hold and bind. It shows none: GameAdManager does.
class AdmobMovieAdsManager : public SceneSingleton<AdmobMovieAdsManager> {
 public:
  // Where the game goes after an interstitial.
  enum class AD_MODE { RELOAD, SELECT };
  static inline AD_MODE AdMode = AD_MODE::RELOAD;

  static void Describe(Schema<AdmobMovieAdsManager>& is);
  static std::string getInterAdId();
  static std::string getRewardAdId();

  void RequestRewardBasedVideo();
  void RequestInterStitial() {}
  void RegistHandler() {}
  void ShowInterstitial() {}
  void ShowRewardedVideo() {}
  void playRewardMovie(int stage, int hintNo);
  Routine showInterAdMovie(AD_MODE mode);
  Routine requestRewardVideoforiOS();
  Routine freeHint();

  // For an interstitial that closed, failed to load or led out of the game.
  void HandleInterstitialEnded();
  void HandleRewardBasedVideoLoaded();
  void HandleRewardBasedVideoOpened();
  void HandleRewardBasedVideoStarted();
  void HandleRewardBasedVideoLeftApplication();
  void HandleRewardBasedVideoClosed();

  void RestartBGM();
  void changeScene();
  void doReward();

  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<HintManager> hintManager;
  int PrevhintNo = 1;
  int PrevstageNo = 1;
};

}  // namespace nocturo

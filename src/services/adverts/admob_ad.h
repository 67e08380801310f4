#pragma once

#include <memory>
#include <string>

#include "engine/plugins/ad_network.h"
#include "services/adverts/ad_template.h"

namespace nocturo {

// The adapter to the host's advertising SDK. It loads the next advert after each showing, and retries failed loads
// within a small budget.
class OrvaneAdmobAd : public OrvaneAdTemplate {
 public:
  // Each is empty when the identifier is missing or "0".
  struct AdmobConfig {
    static std::string GetAppId();
    static std::string GetBannerId();
    static std::string GetInstId();
    static std::string GetVideoId();
  };

  void Init() override;
  void CheckAllID();

  void SetBannerListener(IOrvaneAdBannerListener* listener) override { orvaneAdBannerListener = listener; }
  void SetBannerLayout(int gravity, int width, int height) override;
  void RequestBanner() override;
  void ShowBanner() override;
  void HideBanner() override { bannerView.reset(); }

  void RequestInterstitial() override;
  void ShowInterstitial(Action successCallback, Action failCallback) override;

  void RequestReward() override;
  bool IsVideoAdAvaliable() const override;
  // Closing the video counts as watching it.
  void ShowRewardAd(Action successCallback, Action failCallback) override;

  void OnDestroy() override;

 private:
  using Request = void (OrvaneAdmobAd::*)();
  using BannerEvent = void (IOrvaneAdBannerListener::*)(const std::string&);

  void ListenToBanner();
  void TellBannerListener(BannerEvent event, const std::string& text);
  void ListenToInterstitial();
  void HandleOnInstAdClosed();
  void ListenToVideo();
  void HandleRewardBasedVideoClosed();
  void RetryWithinBudget(Request request);
  Routine Reload(Request request);

  // The adverts' events hold `this`, which is safe because the adverts end with the adapter.
  std::shared_ptr<BannerView> bannerView;
  std::shared_ptr<FullScreenAdvert> interstitialAd;
  std::shared_ptr<FullScreenAdvert> rewardBasedVideoAd;
  bool mInitialized = false;
  bool bHasAppId = true;
  bool bHasBannerId = true;
  bool bHasInstId = true;
  bool bHasVideoId = true;
  IOrvaneAdBannerListener* orvaneAdBannerListener = nullptr;
  BannerPosition baseGravity = BannerPosition::Bottom;
  BannerSize baseAdSize = BannerSize::Standard;
  bool isInstOpened = false;
  PendingOutcome videoOutcome;
  PendingOutcome instOutcome;
  int inst_retry_times = 5;  // for interstitials and videos together; never refilled
};

}  // namespace nocturo

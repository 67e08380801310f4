#pragma once

#include "services/adverts/ad_template.h"

namespace nocturo {

// The adapter to the publisher's Android advert library, which does its own loading and decides what it can show.
class OrvaneOVADSDKAndroid : public OrvaneAdTemplate {
 public:
  static void Describe(Schema<OrvaneOVADSDKAndroid>& is);

  void Init() override;
  void SetBannerListener(IOrvaneAdBannerListener*) override {}
  void SetBannerLayout(int gravity, int width, int height) override;
  void RequestBanner() override {}
  void RequestInterstitial() override {}
  void RequestReward() override {}
  bool IsVideoAdAvaliable() const override { return true; }
  void ShowRewardAd(Action successCallback, Action failCallback) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ShowInterstitial(Action successCallback, Action failCallback) override;

 private:
  // The library's messages around a full-screen advert.
  void SEND_GAME_PAUSE(const std::string&);
  void SEND_GAME_LIVE(const std::string&);

  bool m_bInitialized = false;
};

}  // namespace nocturo

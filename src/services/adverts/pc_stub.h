#pragma once

#include "engine/base/log.h"
#include "services/adverts/ad_template.h"

namespace nocturo {

// The adapter for when there is no network to use: nothing is shown, and every advert counts as watched.
class OrvaneAdPCStub : public OrvaneAdTemplate {
 public:
  void Init() override { LogWarning("[OrvaneAdPCStub::Init] Init OrvaneAdPCStub"); }
  void SetBannerListener(IOrvaneAdBannerListener*) override {}
  void SetBannerLayout(int, int, int) override {}
  void RequestBanner() override {}
  void RequestInterstitial() override {}
  void RequestReward() override {}
  bool IsVideoAdAvaliable() const override { return true; }
  void ShowRewardAd(Action successCallback, Action) override {
    if (successCallback) successCallback();
  }
  void ShowBanner() override {}
  void HideBanner() override {}
  void ShowInterstitial(Action successCallback, Action) override {
    if (successCallback) successCallback();
  }
};

}  // namespace nocturo

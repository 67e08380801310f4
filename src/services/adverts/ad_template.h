#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nocturo {

struct OrvaneAdBannerGravity {
  static constexpr int TOP = 48;
  static constexpr int BOTTOM = 87;
};

class IOrvaneAdBannerListener {
 public:
  virtual ~IOrvaneAdBannerListener() = default;

  virtual void OnBannerLoaded(const std::string& network) = 0;
  virtual void OnBannerFailed(const std::string& message) = 0;
  virtual void OnBannerClosed(const std::string& network) = 0;
  virtual void OnBannerClicked(const std::string& network) = 0;
};

class IOrvaneAdTemplate {
 public:
  virtual ~IOrvaneAdTemplate() = default;

  // Called once for each kind of advert that the adapter serves.
  virtual void Init() = 0;
  virtual void SetBannerListener(IOrvaneAdBannerListener* listener) = 0;
  virtual void SetBannerLayout(int gravity, int width, int height) = 0;
  virtual void RequestBanner() = 0;
  virtual void RequestInterstitial() = 0;
  virtual void RequestReward() = 0;
  virtual bool IsVideoAdAvaliable() const = 0;
  virtual void ShowRewardAd(Action successCallback, Action failCallback) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
};

// The base of the adapters, through which the game drives every advert network alike.
class OrvaneAdTemplate : public Component, public IOrvaneAdTemplate {
 public:
  virtual void ShowInterstitial(Action successCallback, Action failCallback) = 0;

  void SetBannerAvaliable(bool value) { couldShowBanner = value; }
  void SetInterstitialAvaliable(bool value) { couldShowInterstitial = value; }
  bool CouldShowBanner() const { return couldShowBanner; }
  bool CouldShowInterstitial() const { return couldShowInterstitial; }

 private:
  bool couldShowBanner = true;
  bool couldShowInterstitial = true;
};

// The two answers that one showing can have. Giving either forgets both, so a late or repeated event gives none.
struct PendingOutcome {
  Action success;
  Action failure;

  void Succeed() {
    if (const Action answer = std::exchange(*this, {}).success) answer();
  }
  void Fail() {
    if (const Action answer = std::exchange(*this, {}).failure) answer();
  }
};

}  // namespace nocturo

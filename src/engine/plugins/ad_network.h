#pragma once

#include <memory>
#include <string>

#include "engine/base/chain.h"

namespace nocturo {

enum class BannerPosition { Top, Bottom };
enum class BannerSize { Standard, Smart, MediumRectangle };

// An advert lives as long as its owner holds it. Its events arrive in a later step, never within a call.
class Advert {
 public:
  virtual ~Advert() = default;

  Chain<> loaded;
  Chain<const std::string&> failedToLoad;
  Chain<> opening;
  Chain<> closed;
};

class BannerView : public Advert {
 public:
  // The banner shows itself once it has loaded.
  virtual void Load() = 0;
};

// An interstitial or a rewarded video. Each load serves one showing.
class FullScreenAdvert : public Advert {
 public:
  virtual void Load(const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

// An advertising SDK whose adverts the game loads and shows itself.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                                   BannerPosition position) = 0;
  virtual std::shared_ptr<FullScreenAdvert> CreateInterstitial() = 0;
  // There is only one.
  virtual std::shared_ptr<FullScreenAdvert> GetRewardedVideo() = 0;
};

}  // namespace nocturo

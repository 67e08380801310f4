#pragma once

#include "engine/plugins/ad_network.h"
#include "host/plugins/house_adverts.h"

namespace nocturo {

// An advertising SDK that serves the house adverts, whatever the identifiers.
class HouseAdNetwork : public AdNetwork {
 public:
  explicit HouseAdNetwork(HouseAdverts& adverts) : adverts(adverts) {}

  void Initialize(const std::string& /*appId*/) override {}
  std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, BannerSize size,
                                           BannerPosition position) override;
  std::shared_ptr<FullScreenAdvert> CreateInterstitial() override;
  std::shared_ptr<FullScreenAdvert> GetRewardedVideo() override;

 private:
  HouseAdverts& adverts;
  std::weak_ptr<FullScreenAdvert> rewardedVideo;
};

}  // namespace nocturo

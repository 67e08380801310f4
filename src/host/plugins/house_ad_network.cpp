/*
 * Offers the house adverts through the interface of an ad network. Load only posts a task, so its
 * answer comes in the next step, and HouseAdverts puts the advert on the screen. Callbacks hold
 * adverts weakly, so whoever asked for an advert decides how long it lives.
 */
#include "host/plugins/house_ad_network.h"

#include "host/plugins/host_tasks.h"

namespace nocturo {
namespace {

constexpr const char* kNoFill = "No advert to show";

// A call of the method that does nothing once the advert has been dropped, and keeps it alive while it runs.
template <class T>
Action WhileHeld(T& advert, void (T::*method)()) {
  // Needs an advert owned by a shared_ptr; for another the weak pointer would be empty and the
  // action would do nothing.
  return [weak = advert.weak_from_this(), method] {
    if (const auto held = weak.lock()) (*held.*method)();
  };
}

class HouseBanner : public BannerView, public std::enable_shared_from_this<HouseBanner> {
 public:
  HouseBanner(HouseAdverts& adverts, BannerPosition position) : adverts(adverts), position(position) {}
  ~HouseBanner() override {
    if (view) view->Destroy();
  }

  void Load() override { HostTasks::Post(WhileHeld(*this, &HouseBanner::FinishLoading)); }

 private:
  void FinishLoading() {
    if (adverts.isFailing) return failedToLoad(kNoFill);
    // Loading again keeps the banner that is already up and still reports success.
    if (!view) view = adverts.ShowBanner(position);
    loaded();
  }

  HouseAdverts& adverts;
  BannerPosition position;
  Ref<Object> view;
};

class HouseFullScreen : public FullScreenAdvert, public std::enable_shared_from_this<HouseFullScreen> {
 public:
  HouseFullScreen(HouseAdverts& adverts, FullScreenKind kind) : adverts(adverts), kind(kind) {}

  void Load(const std::string&) override { HostTasks::Post(WhileHeld(*this, &HouseFullScreen::FinishLoading)); }
  // A loaded advert is not ready while another one fills the screen.
  bool IsLoaded() const override { return isLoaded && adverts.CanShowFullScreen(); }

  void Show() override {
    if (!IsLoaded()) return;
    // One load is good for one showing.
    isLoaded = false;
    // Posted first, so that the opening is queued ahead of the routine that ends in the closing.
    HostTasks::Post(WhileHeld(*this, &HouseFullScreen::Opened));
    adverts.ShowFullScreen(kind, WhileHeld(*this, &HouseFullScreen::Closed));
  }

 private:
  void FinishLoading() {
    isLoaded = !adverts.isFailing;
    if (!isLoaded) return failedToLoad(kNoFill);
    loaded();
  }
  void Opened() { opening(); }
  void Closed() { closed(); }

  HouseAdverts& adverts;
  FullScreenKind kind;
  bool isLoaded = false;
};

}  // namespace

std::shared_ptr<BannerView> HouseAdNetwork::CreateBanner(const std::string&, BannerSize, BannerPosition position) {
  return std::make_shared<HouseBanner>(adverts, position);
}

std::shared_ptr<FullScreenAdvert> HouseAdNetwork::CreateInterstitial() {
  return std::make_shared<HouseFullScreen>(adverts, FullScreenKind::Interstitial);
}

std::shared_ptr<FullScreenAdvert> HouseAdNetwork::GetRewardedVideo() {
  // The video is shared for as long as someone holds it. After that the next call makes a new one,
  // which has to be loaded again.
  std::shared_ptr<FullScreenAdvert> video = rewardedVideo.lock();
  if (!video) rewardedVideo = video = std::make_shared<HouseFullScreen>(adverts, FullScreenKind::Video);
  return video;
}

}  // namespace nocturo

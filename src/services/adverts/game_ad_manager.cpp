/*
 * Puts the game's advert calls behind two flags, one for having been initialised and one for the
 * player's adverts being removed, and passes them to the adapters that OrvaneAdMgr chooses. Init
 * reads the stored removal, sets up the adapters and requests one advert of each kind. The
 * adapters are looked up again at every call, so none is held here. Callbacks for full-screen
 * adverts are wrapped to record an analytics event before the caller's own action runs.
 */
#include "services/adverts/game_ad_manager.h"

#include <fmt/format.h>

#include "engine/plugins/analytics_sdk.h"
#include "kit/store/x_player_prefs.h"
#include "kit/utils/ov_core_utils.h"
#include "services/adverts/orvane_ad_mgr.h"
#include "services/analytics/tracker_mgr.h"
#include "services/current_host.h"
#include "services/promotion/tavrel_ad_adc.h"
#include "text/game_consts.h"

namespace nocturo {
namespace {

constexpr const char* kAdRemoveKey = "ov_ad_remove";
constexpr const char* kNotInitialised = "GameAdManager is not init, return";
constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 50;

OrvaneAdTemplate& BannerAdapter() { return OrvaneAdMgr::Instance().GetBannerPlugin(); }
OrvaneAdTemplate& InterstitialAdapter() { return OrvaneAdMgr::Instance().GetInstPlugin(); }
OrvaneAdTemplate& VideoAdapter() { return OrvaneAdMgr::Instance().GetRewardPlugin(); }

void Record(const char* result) {
  if (AnalyticsSdk* analytics = CurrentHost().GetAnalytics()) analytics->SendEvent("Ad_Analytics", {{result, 1}});
}

// Records the result first, then runs the caller's action if there is one. An empty action still
// gives a callback that records.
Action RecordThen(const char* result, Action next = {}) {
  return [result, next = std::move(next)] {
    Record(result);
    if (next) next();
  };
}

}  // namespace

void GameAdManager::Init() {
  // This call also loads the stored value into isAdRemoved. With adverts removed isInit stays
  // false, so if the removal is later cleared in the same run, Init has to be called before
  // RequestAds or ShowInterstitial does anything.
  if (IsAdRemoved()) return;
  Log("GameAdManager init");
  isInit = true;
  OrvaneAdMgr::Instance().Init();
  RequestAds();
}

void GameAdManager::RequestAds() {
  if (!isInit) return LogError(kNotInitialised);
  if (isAdRemoved) return;
  FetchAdConfig();
  Log("GameAdManager RequestAds");
  // The layout goes first because the AdMob adapter fixes position and size when RequestBanner
  // creates the view.
  BannerAdapter().SetBannerLayout(OrvaneAdBannerGravity::BOTTOM, kBannerWidth, kBannerHeight);
  BannerAdapter().RequestBanner();
  InterstitialAdapter().RequestInterstitial();
  VideoAdapter().RequestReward();
}

void GameAdManager::FetchAdConfig() {
  if (!TavrelAdAdc::HasServer()) return;
  const std::string channel = OrvaneTrackerMgr::Instance().GetChannelID().value_or("");
  const std::string packageName = GameConsts::BUNDLE_ID();
  // The answer may come after this object has gone, hence the Ref and its check. An interval of 3
  // replaces the default 5, while 0 or less is dropped, which keeps InstCounter above 0.
  const auto onSuccess = [self = Ref(this), packageName, channel](const WebAdInfo& info) {
    const int interval = info.ShowRate();
    if (!self || interval <= 0) return;
    LogWarning(fmt::format("[FetchAdConfig] fetch adc info, inst count :{0}, bundleID:{1}, channelID:{2}", interval,
                           packageName, channel));
    self->mDefaultInstCounter = interval;
  };
  TavrelAdAdc::FetchTavrelAdcInfo(packageName, channel, onSuccess,
                                  [](const std::string& message) { LogError("[FetchAdConfig] ERROR " + message); });
}

void GameAdManager::ShowBanner() {
  if (isAdRemoved) return;
  Log("[GameAdManager]Show Banner ad");
  BannerAdapter().ShowBanner();
  Record("ad_banner_show_success");
}

void GameAdManager::RemoveBanner() {
  Log("[GameAdManager]Remove Banner ad");
  BannerAdapter().HideBanner();
}

void GameAdManager::HideBannerForSeconds(int seconds) {
  if (isAdRemoved) return;
  Log("Hide Banner ad");
  Start(HideBannerAWhile(seconds));
}

// Hides on the next frame and waits one second longer than asked: 5 gives a wait of 6. The banner
// returns through the adapter directly, so no ad_banner_show_success is recorded for it.
Routine GameAdManager::HideBannerAWhile(int seconds) {
  co_await NextFrame();
  BannerAdapter().HideBanner();
  co_await Seconds(static_cast<float>(seconds) + 1);
  BannerAdapter().ShowBanner();
}

void GameAdManager::ShowInterstitial() {
  if (!isInit) return Log(kNotInitialised);
  if (isAdRemoved) return;
  Log("Show Interstitial ad");
  // The failure callback does nothing, so a showing that fails is neither recorded nor reported.
  InterstitialAdapter().ShowInterstitial(RecordThen("ad_inst_show_success"), [] {});
}

// With adverts removed the player gets the reward without a video, and the screen is set to
// portrait after the success action. Without a ready video the failure action runs after the
// dialog, and ad_video_show_fail is not recorded, since only the wrapped callbacks below record.
void GameAdManager::ShowVideo(Action tempSuccessAction, Action failAction) {
  if (isAdRemoved) {
    Log("video ad is removed, pass");
    if (tempSuccessAction) tempSuccessAction();
    CurrentDevice().SetPortrait();
    return;
  }
  Log("Show video ad");
  if (!getRewardOK()) {
    OVCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试");
    if (failAction) failAction();
    return;
  }
  VideoAdapter().ShowRewardAd(RecordThen("ad_video_show_success", std::move(tempSuccessAction)),
                              RecordThen("ad_video_show_fail", std::move(failAction)));
}

bool GameAdManager::getRewardOK() const { return VideoAdapter().IsVideoAdAvaliable(); }

// Reads the stored value again and refreshes the flag that the other methods test. Anything but 1
// counts as not removed.
bool GameAdManager::IsAdRemoved() {
  isAdRemoved = XPlayerPrefs::GetInt(kAdRemoveKey) == 1;
  return isAdRemoved;
}

void GameAdManager::SetAdRemove(bool removed) {
  XPlayerPrefs::SetInt(kAdRemoveKey, removed ? 1 : 0);
  // Saved at once, so the choice does not wait for a later save.
  XPlayerPrefs::Save();
  isAdRemoved = removed;
}

}  // namespace nocturo

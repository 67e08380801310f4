/*
 * Loads and shows banners, interstitials and rewarded videos through the host's advertising SDK,
 * and turns its events into calls on the listener and the callers' callbacks. Init has to come
 * before the requests, because it switches off each kind of advert without an identifier and
 * starts the SDK. A full-screen advert is loaded ahead of time; showing it stores two callbacks,
 * which fail at once if nothing is loaded and otherwise wait for the SDK's closed event. That
 * event also loads the next advert.
 */
#include "services/adverts/admob_ad.h"

#include "services/adverts/orvane_ad_mgr.h"
#include "services/current_host.h"
#include "services/wording.h"

namespace nocturo {
namespace {

using Config = ScriptableOVADConfig;

constexpr float kReloadSeconds = 10;

// The manager chooses this adapter only on a host that has the SDK.
AdNetwork& Sdk() { return *CurrentHost().GetAdNetwork(); }

// Joins the tag and the suffix into one key. No configuration, no entry and an entry of "0" all
// come out as an empty string, so CheckAllID needs only one test.
std::string Identifier(const char* suffix) {
  const Config* config = OrvaneAdMgr::GetConfig();
  if (!config) return "";
  const std::string id = config->GetAdConfigureID(std::string(Config::TAG_ADMOB) + suffix).value_or("");
  return id == "0" ? "" : id;
}

void LogEvent(const std::string& handler, const std::string& message = "") {
  Log("[Admob]" + handler + " event received" + message);
}

}  // namespace

std::string OrvaneAdmobAd::AdmobConfig::GetAppId() { return Identifier(Config::APPID_SUFFIX); }
std::string OrvaneAdmobAd::AdmobConfig::GetBannerId() { return Identifier(Config::BANNER_SUFFIX); }
std::string OrvaneAdmobAd::AdmobConfig::GetInstId() { return Identifier(Config::INST_SUFFIX); }
std::string OrvaneAdmobAd::AdmobConfig::GetVideoId() { return Identifier(Config::VIDEO_SUFFIX); }

void OrvaneAdmobAd::Init() {
  CheckAllID();
  if (!bHasAppId) return;
  Log("OrvaneAdmobAd::Init()");
  mInitialized = true;
  Sdk().Initialize(AdmobConfig::GetAppId());
}

// The flags start true and are only cleared here. A missing app identifier clears all four, even
// if the other three identifiers are present.
void OrvaneAdmobAd::CheckAllID() {
  if (AdmobConfig::GetAppId().empty()) bHasAppId = false;
  if (!bHasAppId || AdmobConfig::GetBannerId().empty()) bHasBannerId = false;
  if (!bHasAppId || AdmobConfig::GetInstId().empty()) bHasInstId = false;
  if (!bHasAppId || AdmobConfig::GetVideoId().empty()) bHasVideoId = false;
}

void OrvaneAdmobAd::OnDestroy() {
  bannerView.reset();
  interstitialAd.reset();
  rewardBasedVideoAd.reset();
}

// Shapes the next banner created; an existing view keeps its place and size. Another gravity keeps
// the old position. 320 by 50 picks Smart, 320 by 250 picks MediumRectangle, and 300 by 250
// changes no size.
void OrvaneAdmobAd::SetBannerLayout(int gravity, int width, int height) {
  if (gravity == OrvaneAdBannerGravity::TOP) baseGravity = BannerPosition::Top;
  if (gravity == OrvaneAdBannerGravity::BOTTOM) baseGravity = BannerPosition::Bottom;
  if (width != 320) return;
  if (height == 50 || height == 90 || height == 100) baseAdSize = BannerSize::Smart;
  if (height == 250) baseAdSize = BannerSize::MediumRectangle;
}

// Creates the view without loading it, which is left to ShowBanner. An existing view is kept, so
// its handlers are attached once; HideBanner drops it, and the next ShowBanner builds another.
void OrvaneAdmobAd::RequestBanner() {
  if (!bHasBannerId || bannerView) return;
  bannerView = Sdk().CreateBanner(AdmobConfig::GetBannerId(), baseAdSize, baseGravity);
  ListenToBanner();
}

void OrvaneAdmobAd::ShowBanner() {
  RequestBanner();
  if (bannerView) bannerView->Load();
}

void OrvaneAdmobAd::ListenToBanner() {
  using Listener = IOrvaneAdBannerListener;
  bannerView->loaded.Add([this] {
    LogEvent("HandleOnBannerAdLoaded");
    TellBannerListener(&Listener::OnBannerLoaded, Config::TAG_ADMOB);
  });
  bannerView->failedToLoad.Add([this](const std::string& message) {
    LogEvent("HandleOnBannerAdFailedToLoad");
    TellBannerListener(&Listener::OnBannerFailed, message);
  });
  // An opened banner is reported to the listener as a click.
  bannerView->opening.Add([this] {
    LogEvent("HandleOnBannerAdOpened");
    TellBannerListener(&Listener::OnBannerClicked, Config::TAG_ADMOB);
  });
  bannerView->closed.Add([this] { TellBannerListener(&Listener::OnBannerClosed, Config::TAG_ADMOB); });
}

// The listener is looked up when the event arrives, so it may be set after the banner was created,
// or be null.
void OrvaneAdmobAd::TellBannerListener(BannerEvent event, const std::string& text) {
  if (orvaneAdBannerListener) (orvaneAdBannerListener->*event)(text);
}

void OrvaneAdmobAd::RequestInterstitial() {
  if (!bHasInstId) return;
  interstitialAd = Sdk().CreateInterstitial();
  ListenToInterstitial();
  interstitialAd->Load(AdmobConfig::GetInstId());
}

void OrvaneAdmobAd::ShowInterstitial(Action successCallback, Action failCallback) {
  // Cleared so that an opening left over from an earlier showing cannot settle the new callbacks.
  isInstOpened = false;
  instOutcome = {std::move(successCallback), std::move(failCallback)};
  if (!interstitialAd || !bHasInstId) return instOutcome.Fail();
  Log("OrvaneAdmobAds: show inst ad " + FlagText(interstitialAd->IsLoaded()));
  if (!interstitialAd->IsLoaded()) return instOutcome.Fail();
  interstitialAd->Show();
}

void OrvaneAdmobAd::ListenToInterstitial() {
  interstitialAd->loaded.Add([] { LogEvent("HandleOnInstAdLoaded"); });
  interstitialAd->failedToLoad.Add([this](const std::string& message) {
    LogEvent("HandleOnInstAdFailedToLoad", message);
    RetryWithinBudget(&OrvaneAdmobAd::RequestInterstitial);
  });
  interstitialAd->opening.Add([this] {
    LogEvent("HandleOnInstAdOpened");
    isInstOpened = true;
  });
  interstitialAd->closed.Add([this] { HandleOnInstAdClosed(); });
}

// Only a closing that follows an opening settles the callbacks, and the exchange clears the flag,
// so a second closed event reports nothing. A showing without a success callback takes the failure
// path.
void OrvaneAdmobAd::HandleOnInstAdClosed() {
  LogEvent("HandleOnInstAdClosed");
  RequestInterstitial();
  if (!std::exchange(isInstOpened, false)) return;
  if (!instOutcome.success) return instOutcome.Fail();
  instOutcome.Succeed();
}

void OrvaneAdmobAd::RequestReward() {
  if (!bHasVideoId) return;
  // The video object is kept from load to load, so its handlers are attached only when it is first
  // fetched. Attaching them on each load would run the closed handler twice after the second one.
  // Interstitials differ: each request creates a new object and listens to it.
  if (!rewardBasedVideoAd) {
    rewardBasedVideoAd = Sdk().GetRewardedVideo();
    ListenToVideo();
  }
  rewardBasedVideoAd->Load(AdmobConfig::GetVideoId());
}

bool OrvaneAdmobAd::IsVideoAdAvaliable() const {
  return bHasVideoId && rewardBasedVideoAd && rewardBasedVideoAd->IsLoaded();
}

void OrvaneAdmobAd::ShowRewardAd(Action successCallback, Action failCallback) {
  videoOutcome = {std::move(successCallback), std::move(failCallback)};
  if (!rewardBasedVideoAd || !mInitialized || !bHasVideoId) return videoOutcome.Fail();
  Log("OrvaneAdmobAds: show video ad " + FlagText(rewardBasedVideoAd->IsLoaded()));
  if (!rewardBasedVideoAd->IsLoaded()) return videoOutcome.Fail();
  rewardBasedVideoAd->Show();
}

void OrvaneAdmobAd::ListenToVideo() {
  rewardBasedVideoAd->loaded.Add([] { LogEvent("HandleRewardBasedVideoLoaded"); });
  rewardBasedVideoAd->failedToLoad.Add([this](const std::string& message) {
    Log("[Admob]HandleRewardBasedVideoFailedToLoad" + message);
    RetryWithinBudget(&OrvaneAdmobAd::RequestReward);
  });
  rewardBasedVideoAd->closed.Add([this] { HandleRewardBasedVideoClosed(); });
}

void OrvaneAdmobAd::HandleRewardBasedVideoClosed() {
  LogEvent("HandleRewardBasedVideoClosed");
  videoOutcome.Succeed();
  RequestReward();
}

// Takes the request as a member pointer so that both kinds of advert share the wait and the count.
// An interstitial that keeps failing is requested again after ten seconds with the count going
// from 5 to 4, and so on down to 0, when failures start no further reload.
void OrvaneAdmobAd::RetryWithinBudget(Request request) {
  if (inst_retry_times > 0) Start(Reload(request));
}

Routine OrvaneAdmobAd::Reload(Request request) {
  co_await Seconds(kReloadSeconds);
  --inst_retry_times;
  (this->*request)();
}

}  // namespace nocturo

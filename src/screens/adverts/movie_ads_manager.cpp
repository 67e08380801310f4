/*
 * Answers the advert bindings of scenes by logging, restoring the orientation and music and moving
 * the game on, without playing a video. One instance lives on across scene loads. The end of an
 * interstitial leads through HandleInterstitialEnded to changeScene, which follows the static
 * AdMode. A closed rewarded video leads to a new request and then to doReward.
 */
#include "screens/adverts/movie_ads_manager.h"

#include <fmt/format.h>

#include "core/flow/game_over_manager.h"
#include "core/flow/stage_manager.h"
#include "core/sound/bgm_manager.h"
#include "core/tags.h"
#include "services/current_host.h"
#include "services/service_settings.h"

namespace nocturo {
namespace {

void LogVideoEvent(const char* event) { Log(fmt::format("HandleRewardBasedVideo{} event received", event)); }

}  // namespace

void AdmobMovieAdsManager::Describe(Schema<AdmobMovieAdsManager>& is) {
  // A scene may lack the hint manager: playRewardMovie looks for it by name, and freeHint tests it
  // before use.
  is.Field("hintManager", &AdmobMovieAdsManager::hintManager, Lookup::Optional);
  is.Field("PrevhintNo", &AdmobMovieAdsManager::PrevhintNo);
  is.Field("PrevstageNo", &AdmobMovieAdsManager::PrevstageNo);
  is.Handler("ShowInterstitial", &AdmobMovieAdsManager::ShowInterstitial);
  is.Handler("ShowRewardedVideo", &AdmobMovieAdsManager::ShowRewardedVideo);
  is.Handler("RestartBGM", &AdmobMovieAdsManager::RestartBGM);
  is.Handler("changeScene", &AdmobMovieAdsManager::changeScene);
  is.Handler("doReward", &AdmobMovieAdsManager::doReward);
}

std::string AdmobMovieAdsManager::getInterAdId() { return ServiceSettings::Get().adUnitId_InterAD_android; }

std::string AdmobMovieAdsManager::getRewardAdId() { return ServiceSettings::Get().adUnitId_RewardAD_android; }

void AdmobMovieAdsManager::OnCreate() {
  // A second copy leaves here, before it could be kept across loads beside the first.
  if (!IsInstance()) return Destroy();
  Owner().KeepAcrossLoads();
}

void AdmobMovieAdsManager::OnStart() {
  // The test is repeated so that a duplicate makes no request even if its start still runs.
  if (IsInstance()) RequestRewardBasedVideo();
}

void AdmobMovieAdsManager::RequestRewardBasedVideo() { Log("RequestRewardBasedVideo"); }

void AdmobMovieAdsManager::playRewardMovie(int stage, int hintNo) {
  Log("playRewardMovie");
  FillByName(hintManager, "HintPanel");
  Log(fmt::format("showRewardedAd:{}:{}", stage, hintNo));
}

Routine AdmobMovieAdsManager::showInterAdMovie(AD_MODE) {
  Log("showInterADmovie");
  // The awaited frame is what makes this a coroutine; there is nothing else to wait for.
  co_await NextFrame();
}

Routine AdmobMovieAdsManager::requestRewardVideoforiOS() {
  RequestRewardBasedVideo();
  co_await NextFrame();
}

Routine AdmobMovieAdsManager::freeHint() {
  co_await Seconds(0.3f);
  // Tested after the wait, since the scene can change in those 0.3 seconds. Without a hint manager
  // no hint is marked as viewed.
  if (hintManager) hintManager->setViewedHint(PrevstageNo, PrevhintNo);
}

void AdmobMovieAdsManager::HandleInterstitialEnded() {
  CurrentDevice().SetPortrait();
  RestartBGM();
  changeScene();
}

void AdmobMovieAdsManager::HandleRewardBasedVideoLoaded() { LogVideoEvent("Loaded"); }

void AdmobMovieAdsManager::HandleRewardBasedVideoOpened() { LogVideoEvent("Opened"); }

void AdmobMovieAdsManager::HandleRewardBasedVideoStarted() { LogVideoEvent("Started"); }

void AdmobMovieAdsManager::HandleRewardBasedVideoLeftApplication() { LogVideoEvent("LeftApplication"); }

void AdmobMovieAdsManager::HandleRewardBasedVideoClosed() {
  LogVideoEvent("Closed");
  RequestRewardBasedVideo();
  doReward();
}

void AdmobMovieAdsManager::RestartBGM() { BgmManager::Ensure().Play("BGM_take2_192bit", true); }

void AdmobMovieAdsManager::changeScene() {
  // AdMode is static and is not reset here, so a choice of SELECT also holds for the next
  // interstitial until something sets it again.
  if (AdMode == AD_MODE::SELECT) return GameOverManager::selectScene();
  GameOverManager::reload();
}

void AdmobMovieAdsManager::doReward() {
  Log("doReward");
  CurrentDevice().SetPortrait();
  // Music restarts for stages up to and including kLastNormalStage. After a later stage the music
  // is left as it is.
  if (PrevstageNo <= StageManager::kLastNormalStage) RestartBGM();
}

}  // namespace nocturo

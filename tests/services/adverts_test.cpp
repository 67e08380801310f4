/*
 * Drives banners, interstitials and reward videos through GameAdManager against simulated ad
 * plugins, and checks what the player sees and what is reported. A test writes its settings first,
 * launches the game, asks for an advert and lets time pass, since results arrive through
 * callbacks. Tests on EitherNetwork run once for the kit library and once for the SDK, which
 * differ in pausing and in handling failure. The last tests cover the older advert components,
 * which are used directly.
 */
#include <fmt/format.h>

#include "core/sound/bgm_manager.h"
#include "kit/store/x_player_prefs.h"
#include "screens/adverts/movie_ads_manager.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/admob_ad.h"
#include "services/adverts/game_ad_manager.h"
#include "services/adverts/orvane_ad_mgr.h"
#include "services/adverts/ovad_sdk_android.h"
#include "services/adverts/pc_stub.h"
#include "services_game.h"

namespace nocturo {
namespace {

constexpr int kNobody = 0;
constexpr int kKitLibrary = 1;
constexpr int kSdk = 3;
constexpr const char* kIdentifiers = "settings/AndroidConfig/OVADLocalData.json";

class Adverts : public ServicesTest {
 protected:
  // Has to run before Launch, so that the launch finds these platform numbers. kNobody leaves a
  // kind without a network.
  void ServeBy(int banner, int interstitial, int video) {
    game.AddFile("settings/OVAdConfigData.xml",
                 fmt::format(R"(<c AndroidBannerPlatform="{}" AndroidInstPlatform="{}" AndroidVideoPlatform="{}"/>)",
                             banner, interstitial, video));
  }
  void LaunchWith(int platform) {
    ServeBy(platform, platform, platform);
    Launch();
  }
  // The callbacks append to outcomes, so the string keeps their order and number: "failed paid "
  // means one failure and then one reward.
  void AskForVideo() {
    Facade().ShowVideo([this] { outcomes += "paid "; }, [this] { outcomes += "failed "; });
  }
  // Runs two frames before counting, so that pending creation and removal take effect. Calling it
  // therefore moves the game on.
  int Banners() {
    game.Step(2);
    // Only direct children of the world's root are counted, by name.
    const auto& objects = game.engine.world.Root().Children();
    return static_cast<int>(std::ranges::count(objects, "advertBanner", [](const auto& o) { return o->name; }));
  }
  static GameAdManager& Facade() { return GameAdManager::Instance(); }

  std::string outcomes;
};

class EitherNetwork : public Adverts, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Adverts, EitherNetwork, testing::Values(kKitLibrary, kSdk));

TEST_P(EitherNetwork, OneBannerOutlivesScenesAndTakesNoTap) {
  LaunchWith(GetParam());
  EXPECT_EQ(Banners(), 1);
  EXPECT_TRUE(TapReachesRoom({320, 1090}));
  game.OpenXml("<scene/>");
  EXPECT_EQ(Banners(), 1);

  Facade().RemoveBanner();
  EXPECT_EQ(Banners(), 0);
  Facade().ShowBanner();
  Facade().RemoveBanner();
  EXPECT_EQ(Banners(), 0) << "a banner that was still loading came up after its removal";

  Facade().ShowBanner();
  Facade().HideBannerForSeconds(1);
  // The argument is not the exact time until the banner returns: asked for 1 second, it is still
  // away after 1.9 and back after 2.1.
  game.Wait(1.9);
  EXPECT_EQ(Banners(), 0);
  game.Wait(0.2);
  EXPECT_EQ(Banners(), 1);
}

TEST_P(EitherNetwork, EachVideoCoversTheGameForThreeSecondsAndPaysOnce) {
  LaunchWith(GetParam());
  for (int video = 0; video < 2; ++video) {
    // Only the outcomes are cleared between rounds. The analytics events add up, so two are
    // expected after the loop.
    outcomes.clear();
    AskForVideo();
    EXPECT_FALSE(TapReachesRoom());
    game.Wait(2.9);
    EXPECT_EQ(outcomes, "");
    game.Wait(0.2);
    EXPECT_EQ(outcomes, "paid ");
    EXPECT_TRUE(TapReachesRoom());
  }
  EXPECT_EQ(AdvertEvents("ad_video_show_success"), 2);
}

TEST_P(EitherNetwork, AnInterstitialStaysAcrossLoadsUntilItIsTapped) {
  LaunchWith(GetParam());
  for (int shown = 1; shown <= 2; ++shown) {
    Facade().ShowInterstitial();
    game.OpenXml("<scene/>");
    game.Wait(5);
    // The kit library stops game time while its interstitial is up and the SDK lets it run. In
    // both cases the scale must be 1 again after closing.
    EXPECT_EQ(Time().timeScale, GetParam() == kKitLibrary ? 0 : 1);
    game.Tap("advertClose");
    game.Step(2);
    EXPECT_FALSE(Find("advertClose"));
    EXPECT_EQ(Time().timeScale, 1);
    EXPECT_EQ(AdvertEvents("ad_inst_show_success"), shown);
  }
}

TEST_P(EitherNetwork, WithNothingToShowTheVideoFailsAndPlayGoesOn) {
  game.host.plugins.adverts.isFailing = true;
  LaunchWith(GetParam());
  Facade().ShowInterstitial();
  game.Step();
  AskForVideo();
  game.Wait(4);

  EXPECT_EQ(outcomes, "failed ");
  EXPECT_EQ(Banners(), 0);
  // The banner event is reported although no banner is up, so it does not prove that one is
  // visible.
  EXPECT_GT(AdvertEvents("ad_banner_show_success"), 0);
  EXPECT_EQ(AdvertEvents("ad_inst_show_success"), 0);
  EXPECT_EQ(Time().timeScale, 1);
  // The library is asked and says no; the SDK is known to have nothing, and the player is told so.
  EXPECT_EQ(AdvertEvents("ad_video_show_fail"), GetParam() == kKitLibrary ? 1 : 0);
  EXPECT_EQ(TapReachesRoom({10, 10}), GetParam() == kKitLibrary);
}

TEST_F(Adverts, TheMusicHoldsStillDuringAVideo) {
  Launch();
  BgmManager::Ensure().Play("BGM_take2_192bit", true);
  game.Wait(3);
  const AudioSource& music = game.Get("BgmManager").Require<AudioSource>();
  AskForVideo();
  game.Wait(1);
  // The pitch is set to 0 during the video and back to 1 after it, so the track is held and not
  // restarted.
  EXPECT_EQ(music.Pitch(), 0);
  game.Wait(2.2);
  EXPECT_EQ(music.Pitch(), 1);
}

// A request is settled by its first result. A close message after a failure must not pay, and
// neither a close nor a failure message after the reward may add a second outcome.
TEST_F(Adverts, LateAndRepeatedMessagesGiveNoSecondOutcome) {
  Launch();
  game.host.plugins.adverts.isFailing = true;
  AskForVideo();
  game.Step();
  SendMessage("OVADEngineMgr", "onADCloseCallback", "");
  EXPECT_EQ(outcomes, "failed ");

  game.host.plugins.adverts.isFailing = false;
  AskForVideo();
  game.Wait(3.2);
  SendMessage("OVADEngineMgr", "onADCloseCallback", "");
  SendMessage("OVADEngineMgr", "onShowFailedCallback", "");
  EXPECT_EQ(outcomes, "failed paid ");
}

// There is no Launch call here. The video request has to set up what it needs by itself, while the
// interstitial request is dropped.
TEST_F(Adverts, AVideoCanBeWatchedWithoutTheLaunchButNoInterstitial) {
  game.OpenXml("<scene/>");
  Facade().ShowInterstitial();
  EXPECT_FALSE(Find("advertClose"));
  AskForVideo();
  game.Wait(3.2);
  EXPECT_EQ(outcomes, "paid ");
}

TEST_F(Adverts, RemovedAdvertsShowNothingAndMakeHintsFree) {
  XPlayerPrefs::SetInt("ov_ad_remove", 1);
  Launch();
  Facade().ShowInterstitial();
  AskForVideo();
  // The reward comes at once, with no wait, no video and no analytics event.
  EXPECT_EQ(outcomes, "paid ");
  EXPECT_EQ(Banners(), 0);
  EXPECT_TRUE(TapReachesRoom());
  EXPECT_TRUE(Analytics("event").empty());

  // Only the value 1 means removed. The setting is read on each call, so the change counts without
  // a new launch.
  XPlayerPrefs::SetInt("ov_ad_remove", 2);
  EXPECT_FALSE(Facade().IsAdRemoved());
}

TEST_F(Adverts, EachKindHasItsOwnAdapterExceptInTheEditor) {
  ServeBy(kKitLibrary, kSdk, kNobody);
  Launch();
  OrvaneAdMgr& manager = OrvaneAdMgr::Instance();
  const Object& holder = game.Get("OrvaneAdMgr");
  // The adapters are components of one holder object, so comparing addresses shows which one
  // serves each kind.
  EXPECT_EQ(&manager.GetBannerPlugin(), holder.Get<OrvaneOVADSDKAndroid>());
  EXPECT_EQ(&manager.GetInstPlugin(), holder.Get<OrvaneAdmobAd>());
  // Nobody serves videos here, so the reward is given at once and the player is not left without
  // it.
  AskForVideo();
  EXPECT_EQ(outcomes, "paid ");

  // The editor check is made on each call, so the stub takes over even though the launch had
  // chosen another adapter.
  game.host.isEditor = true;
  EXPECT_EQ(&manager.GetBannerPlugin(), holder.Get<OrvaneAdPCStub>());
}

TEST_F(Adverts, IdentifiersIgnoreLetterCaseAndZeroSwitchesAKindOff) {
  game.AddFile(kIdentifiers, R"({"AdMob.AppId": "a", "admob.banner": "", "admob.inst": "0", "admob.video": "v"})");
  LaunchWith(kSdk);
  Facade().ShowInterstitial();
  EXPECT_EQ(Banners(), 0);
  EXPECT_FALSE(Find("advertClose"));
  // The video identifier is usable, so a reward can still be offered while the other kinds are
  // off.
  EXPECT_TRUE(Facade().getRewardOK());
}

TEST_F(Adverts, MalformedIdentifiersDisableTheSdk) {
  // The list stands where a string is expected. That one bad value keeps the SDK from starting,
  // although the app identifier is well formed.
  game.AddFile(kIdentifiers, R"({"admob.appid": "a", "admob.video": ["v"]})");
  LaunchWith(kSdk);
  EXPECT_FALSE(game.log.Has("OrvaneAdmobAd::Init()"));
  AskForVideo();
  EXPECT_EQ(outcomes, "failed ");
}

TEST_F(Adverts, FailedLoadsAreRetriedFiveTimesTenSecondsApart) {
  game.host.plugins.adverts.isFailing = true;
  ServeBy(kNobody, kSdk, kNobody);
  Launch();
  game.Wait(9.9);
  EXPECT_EQ(game.log.Count("HandleOnInstAdFailedToLoad"), 1);
  game.Wait(0.2);
  EXPECT_EQ(game.log.Count("HandleOnInstAdFailedToLoad"), 2);
  // The first attempt and five retries make 6 failures, the last about 50 seconds after launch.
  // Without the limit there would be 11 by now, at 100 seconds.
  game.Wait(90);
  EXPECT_EQ(game.log.Count("HandleOnInstAdFailedToLoad"), 6);
}

TEST_F(Adverts, ResultButtonsThatAreMissingAreSkipped) {
  // ButtonOther is the only button in the scene. The toggle must pass over those it cannot find
  // and still disable this one.
  game.OpenXml(R"(<scene><ADManager/><object name="ButtonOther" rect="0 0 9 9" button="true"/></scene>)");
  ADManager::Instance()->ToggleButtonState(false);
  EXPECT_FALSE(game.Get("ButtonOther").Require<Button>().interactable);
}

TEST_F(Adverts, TheOlderComponentsShowNothingAndKeepOneManagerEach) {
  // The second load brings a second set of components. The single video request in the log shows
  // that the manager from the first load stayed and the newcomer did not ask again.
  for (int load = 0; load < 2; ++load) {
    game.OpenXml(R"(<scene><AdmobMovieAdsManager/><ReturnADManager/><ReturnAD/><SelectStageAdManager/>
                           <InStageAdManager/><LocalPositionPrinter/>
                           <object name="ButtonOK" rect="0 0 99 99" button="true"/></scene>)");
  }
  game.Tap("ButtonOK");
  EXPECT_THAT(game.TakeSounds(), testing::ElementsAre("s_OK"));
  EXPECT_EQ(game.log.Count("RequestRewardBasedVideo"), 1);
  EXPECT_EQ(Banners(), 0);
}

TEST_F(Adverts, TheOlderManagerRewardsAVideoAndPicksTheSceneAfterAnInterstitial) {
  game.Open("stage1");
  auto& manager = CreateObject("movies").Add<AdmobMovieAdsManager>();
  // Closing the video is what gives the reward, which is seen here by its log entry.
  manager.HandleRewardBasedVideoClosed();
  EXPECT_TRUE(game.log.Has("doReward"));

  AdmobMovieAdsManager::AdMode = AdmobMovieAdsManager::AD_MODE::SELECT;
  manager.HandleInterstitialEnded();
  // The mode is changed while the scene change is still pending. Select must open all the same, so
  // the mode counts at the moment the interstitial ends.
  AdmobMovieAdsManager::AdMode = AdmobMovieAdsManager::AD_MODE::RELOAD;
  game.Wait(3);
  EXPECT_EQ(ActiveSceneName(), "select");
}

}  // namespace
}  // namespace nocturo

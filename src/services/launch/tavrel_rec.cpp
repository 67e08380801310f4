/*
 * Starts the launch services in a fixed order on one lasting instance, with a delayed routine
 * running beside them. That routine needs a network; it lets the game settle, opens the panel of
 * recommended games, may ask for a rating and stores the launch count. The component itself keeps
 * only the state of the refocus notifications.
 */
#include "services/launch/tavrel_rec.h"

#include "kit/app/orvane_system.h"
#include "kit/app/ov_app_state.h"
#include "kit/store/x_player_prefs.h"
#include "kit/utils/ov_core_utils.h"
#include "services/adverts/game_ad_manager.h"
#include "services/analytics/tracker_mgr.h"
#include "services/current_host.h"
#include "services/launch/app_rate.h"
#include "services/promotion/simple_webview.h"
#include "text/game_consts.h"
#include "text/localize_util.h"

namespace nocturo {
namespace {

constexpr const char* kLaunchCountKey = "APPSTART_TIMES";
constexpr int kFirstRatingLaunch = 4;
constexpr int kLastRatingLaunch = 7;
constexpr int kMaxLaunchCount = 100;
constexpr float kSettleSeconds = 2;

// In the game's own alert, in the player's language: progress stays unsaved, and where it should have gone.
void TellThatProgressIsUnsaved(const std::filesystem::path& folder) {
  const TextTable& texts = LocalizeUtil::Texts(kPanelOrder);
  OVCoreUtils::ShowAlertDialog(texts.msg_cannotSaveTitle, texts.msg_cannotSave.Get() + "\n" + folder.string());
}

void StartTracker() {
  OrvaneTrackerMgr::Instance().Init();
  OrvaneTrackerMgr::Instance().GetPlugin().SetChargeRecordEnabled(false);
}

}  // namespace

TavrelRec* TavrelRec::Instance() {
  // The scene is searched only while no component is held.
  if (!_rec) _rec = FindComponent<TavrelRec>();
  if (!_rec) LogError("TavrelRecis nothing");
  return _rec.Get();
}

void TavrelRec::OnCreate() {
  // If the lookup gives another component, this one removes its object before anything is started
  // a second time.
  if (Instance() != this) return Owner().Destroy();
  Owner().KeepAcrossLoads();

  Engine::Current().saving.SetNotice(TellThatProgressIsUnsaved);
  // Set before the systems start, so that the starter is already in place by then.
  OrvaneSystem::SetTrackerStarter(StartTracker);
  OrvaneSystem::InitAllSystem();
  XPlayerPrefs::Init();
  OrvaneAppRate::Init();
  // The routine reads the stored count and the rating flag, so both are initialised above.
  Start(TryRateStars());

  OVAppState::Instance().Initialize();
  OVAppState::Instance().BindEvent_OnGameIsFocused(
      [self = Ref(this)] {
        if (self) self->OnGameRefocused();
      },
      "TavrelRec->OnGameRefocused");

  GameAdManager::Instance().Init();
  GameAdManager::Instance().ShowBanner();
}

Routine TavrelRec::TryRateStars() {
  // An offline launch ends here: it is not counted and shows no panel.
  if (!IsNetworkReachable()) co_return;
  co_await Seconds(kSettleSeconds);

  // The old count is capped at 99 before one is added, so the result stops at 100: a stored 3
  // gives 4, and a stored 100 gives 100 again.
  const int app_start_times = std::min(XPlayerPrefs::GetInt(kLaunchCountKey), kMaxLaunchCount - 1) + 1;
  ShowTavrelAd();
  // Counts 4, 5, 6 and 7 ask for a rating.
  if (app_start_times >= kFirstRatingLaunch && app_start_times <= kLastRatingLaunch) OrvaneAppRate::ShowRateApp();
  XPlayerPrefs::SetInt(kLaunchCountKey, app_start_times);
  XPlayerPrefs::Save();
  Log("app start times" + std::to_string(app_start_times));
}

void TavrelRec::ShowTavrelAd() {
  // An absent channel is sent as an empty text.
  SimpleWebview::ShowWebviewInformation(GameConsts::BUNDLE_ID(),
                                        OrvaneTrackerMgr::Instance().GetChannelID().value_or(""),
                                        CurrentDevice().GetPlatform(), [] {});
}

void TavrelRec::OnGameRefocused() {
  // The count goes up first, whatever the other conditions say. Outside the editor the second
  // notification sets isShownAd, and later ones then stop here.
  if (++count < 2 || isShownAd || CurrentDevice().IsEditor()) return;
  Log("OnGameRefocused");
  isShownAd = true;
}

}  // namespace nocturo

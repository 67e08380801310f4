/*
 * Puts up the game-over panel and carries out its buttons. doGameOver turns an id into a sound and
 * a picture, and the overload without a delay also records it. The tap handlers here start with
 * AcceptTap, which refuses taps once a departure is pending; CountTap may then bring an
 * interstitial, and Leave sets isLeaving and schedules the departure. After a plain retry, reload
 * decides what to restart from the active scene's name and from the flag that OnTapReprySP left in
 * the preferences.
 */
#include "core/flow/game_over_manager.h"

#include "core/data/flag.h"
#include "core/flow/hint_manager.h"
#include "core/flow/stage_manager.h"
#include "core/sound/sound_control.h"
#include "core/tags.h"
#include "engine/time/coroutine_utils.h"
#include "services/adverts/game_ad_manager.h"
#include "text/const.h"

namespace nocturo {

namespace {

constexpr int kQuetzalGameOver = 42;
constexpr int kStageWithRooms = 20;
constexpr float kRetryDelay = 0.2f;
constexpr float kLeaveDelay = 0.5f;

// Answers whether this tap brought an interstitial.
bool CountTap() {
  // The static count runs across all the buttons that call this. With InstCounter() at 5, taps 5,
  // 10 and 15 bring an interstitial.
  if (++GameOverManager::InterAdCount % GameAdManager::InstCounter() != 0) return false;
  GameAdManager::Instance().ShowInterstitial();
  return true;
}

void RemoveBanner() { GameAdManager::Instance().RemoveBanner(); }

Action Restart(int stage) {
  // The stage is copied when the action is made, so a change of StageNumber during the delay has
  // no effect.
  return [stage] { StageManager::Ensure().OnTapRetryStage(stage); };
}

void RestartBattle() { StageManager::Ensure().OnTapRetryStageBattle(); }

}  // namespace

void GameOverManager::Describe(Schema<GameOverManager>& is) {
  is.Field("gameOverPanel", &GameOverManager::gameOverPanel);
  is.Field("hintPanel", &GameOverManager::hintPanel, Lookup::Optional);
  is.Field("gameOverImage", &GameOverManager::gameOverImage);
  is.Field("HeaderText", &GameOverManager::HeaderText, Lookup::Optional);
  is.Field("clearData", &GameOverManager::clearData);
  is.Handler("OnTapRetryStage", &GameOverManager::OnTapRetryStage);
  is.Handler("OnTapOK", &GameOverManager::OnTapOK);
  is.Handler("OnTapOtherStage", &GameOverManager::OnTapOtherStage);
  is.Handler("OnTapOtherStageSP", &GameOverManager::OnTapOtherStageSP);
  is.Handler("OnTapReprySP", &GameOverManager::OnTapReprySP);
  is.Handler("OnTapRetryST30", &GameOverManager::OnTapRetryST30);
  is.Handler("OnTapRetryStageFromMenu", &GameOverManager::OnTapRetryStageFromMenu);
  is.Handler("OnTapOtherStageFromMenu", &GameOverManager::OnTapOtherStageFromMenu);
  is.Handler("ShowHint", &GameOverManager::ShowHint);
  is.Handler("OnTapNext", &GameOverManager::OnTapNext);
  is.Handler("onFromGO", &GameOverManager::onFromGO);
}

void GameOverManager::OnCreate() {
  gameOverPanel->Hide();
  FillByTag(hintPanel, Tags::kHintPanel);
}

void GameOverManager::doGameOver(int id) {
  PlaySE(SEConst::GO_SE_NameDic.at(id));
  Flag(Const::SHOWED_GO_, id).Set();
  if (id == kQuetzalGameOver) StageManager::SetItemLibrary(Const::ItemLibQuetzal);
  showGameOver(id);
}

Routine GameOverManager::doGameOver(int id, float sec) {
  co_await Seconds(sec);
  PlaySE(SEConst::GO_SE_NameDic.at(id));
  showGameOver(id);
}

void GameOverManager::showGameOver(int endId) {
  // Set first, so an id without a picture throws ContentError while the panel is still hidden.
  setEndImage(endId);
  gameOverPanel->Show();
  GameAdManager::Instance().ShowBanner();
}

void GameOverManager::setEndImage(int id) { setGameOverImage(clearData->GetGameOverSprite(id)); }

void GameOverManager::setGameOverImage(Picture goImage) {
  gameOverImage->Require<Image>().picture = std::move(goImage);
}

Text* GameOverManager::getHeaderText() {
  FillByTag(HeaderText, Tags::kGameOverHeader);
  return HeaderText.Get();
}

bool GameOverManager::AcceptTap() {
  // A second tap during the delay is dropped before it makes a sound or counts towards an
  // interstitial.
  if (isLeaving) return false;
  PlaySE(SEConst::s_ok);
  return true;
}

void GameOverManager::Leave(float delay, Action leave) {
  isLeaving = true;
  CoroutineUtils::CallWaitForSeconds(delay, std::move(leave));
}

void GameOverManager::OnTapRetryStage() {
  if (!AcceptTap()) return;
  CountTap();
  Leave(kRetryDelay, reload);
}

void GameOverManager::OnTapOK() {
  if (!AcceptTap()) return;
  CountTap();
  Leave(kLeaveDelay, selectScene);
}

void GameOverManager::OnTapOtherStage() {
  if (!AcceptTap()) return;
  // The select screen opens at the page of the stage number, so a first playthrough is shown what comes next.
  if (!StageManager::isClearedSP()) ++StageManager::StageNumber;
  CountTap();
  Leave(kLeaveDelay, selectScene);
}

void GameOverManager::OnTapOtherStageSP() {
  if (!AcceptTap()) return;
  if (StageManager::StageNumber == Const::STAGE_SP) {
    gameOverPanel->Hide();
    Start(forceSPStage());
  } else if (!CountTap()) {
    Leave(kLeaveDelay, selectScene);
  }
}

void GameOverManager::OnTapReprySP() {
  if (!AcceptTap()) return;
  // reload reads this mark: later retries near the battle restart the battle, not the whole
  // special stage.
  Flag(Const::RETRY_SP_BATTLE).Set();
  RemoveBanner();
  Leave(kLeaveDelay, RestartBattle);
}

void GameOverManager::OnTapRetryST30() {
  if (!AcceptTap()) return;
  Flag(Const::RETRY_ST30).Set();
  RemoveBanner();
  Leave(kLeaveDelay, Restart(StageManager::kLastNormalStage));
}

void GameOverManager::OnTapRetryStageFromMenu() {
  if (!AcceptTap()) return;
  // Withdraws the mark that OnTapRetryST30 sets, whatever stage is being restarted.
  Flag(Const::RETRY_ST30).Set(false);
  RemoveBanner();
  CountTap();
  Leave(kRetryDelay, Restart(StageManager::StageNumber));
}

void GameOverManager::ShowHint() { hintPanel->Require<HintManager>().ShowPanel(); }

void GameOverManager::reload() {
  RemoveBanner();
  const std::string& scene = ActiveSceneName();
  // A match anywhere in the name counts, so a scene whose name extends that of a stage's scene
  // belongs to the stage too.
  const auto belongsTo = [&scene](int stage) { return scene.find(StageManager::SceneOf(stage)) != scene.npos; };

  if (belongsTo(kStageWithRooms)) {
    // A retry in any of the rooms starts at the stage's own scene again.
    LoadScene(StageManager::SceneOf(kStageWithRooms));
  } else if (belongsTo(StageManager::kLastNormalStage)) {
    // This delay comes on top of the one in OnTapRetryStage, so 0.2 + 0.2 = 0.4 seconds pass after
    // the tap.
    CoroutineUtils::CallWaitForSeconds(kRetryDelay, Restart(StageManager::kLastNormalStage));
  } else if (belongsTo(Const::STAGE_SP)) {
    // In SCENE_SP and SCENE_SP_B the flag is ignored and the stage starts over; in the stage's
    // other scenes a flag of 1 leads straight to the battle.
    const bool isNearBattle = scene != Const::SCENE_SP && scene != Const::SCENE_SP_B;
    const bool resumesBattle = isNearBattle && Flag(Const::RETRY_SP_BATTLE).Value() == 1;
    CoroutineUtils::CallWaitForSeconds(kRetryDelay, resumesBattle ? RestartBattle : Restart(Const::STAGE_SP));
  } else {
    LoadScene(scene);
  }
}

void GameOverManager::selectScene() {
  LoadScene(Const::SCENE_SELECT);
  GameAdManager::Instance().ShowBanner();
}

Routine GameOverManager::forceSPStage() { return StageManager::ForceSpecialStage(); }

}  // namespace nocturo

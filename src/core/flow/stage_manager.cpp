/*
 * Moves the player into a stage and stores what a clear earns. A start sets the latch and the
 * stage number, then either hands over to the ScreenFader, which loads the scene after its card,
 * or loads the scene directly. Clears, grants and the retry mode are kept as flags, so they are
 * read back from there and not from the instance.
 */
#include "core/flow/stage_manager.h"

#include <map>
#include <vector>

#include "core/data/flag.h"
#include "core/flow/screen_fader.h"
#include "core/sound/bgm_manager.h"
#include "core/sound/sound_control.h"
#include "services/adverts/game_ad_manager.h"
#include "text/const.h"

namespace nocturo {

namespace {

// The item-library entries that the clear of a stage grants.
const std::map<int, std::vector<std::string>> kGrants{
    {3, {Const::ItemLibCopyMachine}},
    {4, {Const::ItemLibPanda}},
    {5, {Const::ItemLibHiyoko}},
    {7, {Const::ItemLibAkabeko}},
    {13, {Const::ItemLibPosterKrell}},
    {18, {Const::ItemLibTokyoStation, Const::ItemLibTrainSet}},
    {20, {Const::ItemLibKaba, Const::ItemLibGorira}},
    {22, {Const::ItemLibOtatidai, Const::ItemLibMirrorball}},
    {24, {Const::ItemLibAirCleaner}},
    {29, {Const::ItemLibHorumika}},
    {31, {Const::ItemLibStatue, Const::ItemLibKey, Const::PopItemPaperBag}},
};

void ShowTitleCard(int stage) {
  ScreenFader* fader = ScreenFader::Instance();
  if (!fader) throw ContentError("scene \"" + ActiveSceneName() + "\" starts a stage but has no ScreenFader");
  fader->StartFade(stage);
}

}  // namespace

void StageManager::Describe(Schema<StageManager>& is) {
  is.Handler("onTapStage", &StageManager::onTapStage);
  is.Handler("OnTapRetryStage", &StageManager::OnTapRetryStage);
  is.Handler("OnTapRetryStageBattle", &StageManager::OnTapRetryStageBattle);
  is.Handler("onTapSp", &StageManager::onTapSp);
}

StageManager& StageManager::Ensure() {
  StageManager* existing = Instance();
  return existing ? *existing : CreateObject("StageManager").Add<StageManager>();
}

void StageManager::OnCreate() {
  // Comes before the instance check because the latch is static: a further manager that arrives
  // with a scene releases it too.
  isSelected = false;
  if (IsInstance()) Owner().KeepAcrossLoads();
}

void StageManager::BeginStart() {
  GameAdManager::Instance().RemoveBanner();
  isSelected = true;
}

void StageManager::onTapStage(int stage) {
  if (isSelected) return;
  BeginStart();
  // Choosing stage 30 in the ordinary way ends the retry mode that onTapSp turns on.
  if (stage == kLastNormalStage) Flag(Const::RETRY_ST30).Set(false);
  PlaySE(SEConst::s_StageStart);
  StageNumber = stage;
  ShowTitleCard(stage);
  logAnalytics(stage);
}

// Does not test the latch, which is still set when a stage being played is restarted.
void StageManager::OnTapRetryStage(int stage) {
  BeginStart();
  StageNumber = stage;
  LoadScene(SceneOf(stage));
}

void StageManager::OnTapRetryStageBattle() {
  BeginStart();
  LoadScene(Const::SCENE_SP_Battle);
}

void StageManager::onTapSp() {
  if (isSelected || !isClearedSP()) return;
  BgmManager::Ensure().StopImmediately();
  // Goes on through OnTapRetryStage, since onTapStage would clear this flag again for stage 30.
  Flag(Const::RETRY_ST30).Set();
  OnTapRetryStage(kLastNormalStage);
}

Routine StageManager::ForceSpecialStage() {
  GameAdManager::Instance().RemoveBanner();
  co_await Seconds(0.1f);
  // Set before the card is shown, so that the scene it loads finds the special stage as the
  // current one.
  StageNumber = Const::STAGE_SP;
  BgmManager::Ensure().StopImmediately();
  ShowTitleCard(Const::STAGE_SP);
}

std::string StageManager::SceneOf(int stage) { return Const::SCENE_STAGE + std::to_string(stage); }

bool StageManager::isCleared(int stage) { return Flag(Const::CLEARED_SCENE_, stage).IsSet(); }

bool StageManager::isClearedSP() { return Flag(Const::SHOWED_ED).IsSet(); }

void StageManager::clearStage(int stage, int id) {
  // The stage and the picture have separate records, as they are numbered independently.
  Flag(Const::CLEARED_SCENE_, stage).Set();
  Flag(Const::SHOWED_CL_, id).Set();
  getItemLibrary(stage);
}

void StageManager::getItemLibrary(int stage) {
  const auto grants = kGrants.find(stage);
  // Many stages grant nothing. Stage 18, by contrast, sets two entries.
  if (grants == kGrants.end()) return;
  for (const std::string& name : grants->second) SetItemLibrary(name);
}

void StageManager::SetItemLibrary(const std::string& name) { Flag(Const::ITEM_, name).Set(); }

}  // namespace nocturo

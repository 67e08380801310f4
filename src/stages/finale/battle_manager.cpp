/*
 * Keeps the battle's total and clock on screen and decides how it ends. SetHP reports a win and
 * OnFrame a loss, and both clear isBattleStarted first, so the clock cannot add a loss to a win.
 */
#include "stages/finale/battle_manager.h"

#include <algorithm>
#include <cmath>

#include "core/sound/bgm_manager.h"
#include "engine/time/clock.h"
#include "stages/finale/stage31battle.h"

namespace nocturo {
namespace {

constexpr double kHurrySeconds = 10;
constexpr Color kHurryColor{1, 0, 0, 1};

}  // namespace

void BattleManager::Describe(Schema<BattleManager>& is) {
  is.Field("stage31Action", &BattleManager::stage31Action, Lookup::ByType);
  is.Field("timebar", &BattleManager::timebar);
  is.Field("msgWindow", &BattleManager::msgWindow);
  is.Field("hp_value", &BattleManager::hp_value);
  is.Field("hpbar", &BattleManager::hpbar);
  is.Field("time_value", &BattleManager::time_value);
}

void BattleManager::OnCreate() {
  if (!IsInstance()) Destroy();
}

// Zero is not yet a win. With just the body left the total is 2489, and 30 blows of 83 bring it to
// -1.
void BattleManager::SetHP(int value) {
  _hp = value;
  const int left = std::max(value, 0);
  fullHp = std::max(fullHp, left);
  hp_value->text = std::to_string(left);
  hpbar->fillAmount = static_cast<float>(left) / static_cast<float>(fullHp);
  if (value >= 0) return;
  isBattleStarted = false;
  BgmManager::Instance()->StopImmediately();
  PlaySE(SEConst::s_gao);
  stage31Action->doClear();
}

void BattleManager::ShowMsg(const std::string& msg) {
  // A line that arrives during the lock is dropped, not queued.
  if (isMsgLock) return;
  msgWindow->font = LocalizeUtil::Ensure().getFontMplusBold();
  msgWindow->text = msg;
}

void BattleManager::OnFrame() {
  if (!isBattleStarted) return;
  timeCount -= Time().Delta();
  if (timeCount <= kHurrySeconds) timebar->color = time_value->color = kHurryColor;
  // Rounding up shows 1 with 0.2 seconds left, so 0 appears when time is up.
  time_value->text = std::to_string(static_cast<int>(std::ceil(timeCount)));
  timebar->fillAmount = static_cast<float>(std::max(timeCount / MAX_TIME, 0.0));
  if (timeCount > 0) return;
  isBattleStarted = false;
  stage31Action->doGameOver();
}

}  // namespace nocturo

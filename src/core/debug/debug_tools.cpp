/*
 * Rewrites stored progress and shows a message log, both for a developer. DebugTest sets or
 * deletes progress flags in the preferences directly, without a stage being played. GuiDebug
 * collects messages through Log and writes them out only when its panel opens.
 */
#include "core/debug/debug_tools.h"

#include "core/data/flag.h"
#include "core/flow/hint_manager.h"
#include "core/flow/stage_manager.h"
#include "core/sound/sound_control.h"
#include "text/const.h"

namespace nocturo {

void DebugTest::Describe(Schema<DebugTest>& is) {
  is.Handler("ClearPrefs", &DebugTest::ClearPrefs);
  is.Handler("DummyClear", &DebugTest::DummyClear);
  is.Handler("DummeGO", &DebugTest::DummeGO);
  is.Handler("hintClear", &DebugTest::hintClear);
}

void DebugTest::ClearPrefs() { Prefs().DeleteAll(); }

void DebugTest::DummyClear() {
  PlaySE(SEConst::s_ex);
  // The bound is exclusive: the last normal stage keeps whatever record it has.
  for (int number = 1; number < StageManager::kLastNormalStage; ++number) {
    Flag(Const::CLEARED_SCENE_, number).Set();
    Flag(Const::SHOWED_CL_, number).Set();
  }
}

void DebugTest::DummeGO() {
  PlaySE(SEConst::s_ex);
  // The ids come from the sound table, so a game-over without an entry there is not marked.
  for (const auto& [id, effect] : SEConst::GO_SE_NameDic) Flag(Const::SHOWED_GO_, id).Set();
}

void DebugTest::hintClear() {
  // Pairs of stage and hint level; stage 4 is the one with three levels.
  constexpr std::pair<int, int> kHints[]{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2},
                                         {4, 1}, {4, 2}, {4, 3}, {5, 1}, {5, 2}};
  for (const auto& [stage, level] : kHints) Flag(HintManager::getKeyString(stage, level)).Delete();
  Flag(Const::HINT_SHOWED_SP).Delete();
}

void GuiDebug::Describe(Schema<GuiDebug>& is) {
  is.Field("debugPanel", &GuiDebug::debugPanel);
  is.Field("debugText", &GuiDebug::debugText);
  is.Handler("Log", &GuiDebug::Log);
  is.Handler("onPushDebug", &GuiDebug::onPushDebug);
}

void GuiDebug::onPushDebug() {
  if (debugPanel->IsShown()) return debugPanel->Hide();
  debugPanel->Show();
  for (const std::string& message : msgList) debugText->text += message;
}

}  // namespace nocturo

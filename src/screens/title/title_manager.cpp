/*
 * Prepares the title screen and leads to the select screen. OnCreate chooses the background, sets
 * the log and the language, then calls OnOpInit for the music and the start button. The remaining
 * handlers are bound by name in Describe.
 */
#include "screens/title/title_manager.h"

#include "core/data/flag.h"
#include "core/flow/hint_manager.h"
#include "core/flow/stage_manager.h"
#include "core/sound/bgm_manager.h"
#include "core/sound/sound_control.h"
#include "engine/time/clock.h"
#include "engine/time/coroutine_utils.h"
#include "text/const.h"
#include "text/localize_util.h"

namespace nocturo {
namespace {

constexpr float kStartThrottleSeconds = 1;
constexpr int kLastResetStage = 24;

}  // namespace

void TitleManager::Describe(Schema<TitleManager>& is) {
  is.Field("startButton", &TitleManager::startButton);
  is.Field("normalBG", &TitleManager::normalBG);
  is.Field("specialBG", &TitleManager::specialBG);
  is.Handler("OnTapHintReset", &TitleManager::OnTapHintReset);
  is.Handler("setTestLangZHCH", &TitleManager::setTestLangZHCH);
  is.Handler("setTestLangZHTW", &TitleManager::setTestLangZHTW);
}

void TitleManager::OnCreate() {
  if (StageManager::isClearedSP()) {
    normalBG->Hide();
    specialBG->Show();
  }
  SetLogEnabled(false);
  // This runs on each creation of the title screen, so a language picked with the test handlers
  // lasts only until the next one.
  LocalizeUtil::Ensure().setChiniseCH();
  OnOpInit();
}

void TitleManager::OnOpInit() {
  BgmManager::Ensure().Play(SEConst::BGM_Main_title, true);
  // The first tap passes and further ones are dropped for a second, longer than the half-second
  // wait before loading. The handler checks its reference to the component before using it.
  startButton->onClick.Add(ThrottleFirst(kStartThrottleSeconds, [self = Ref(this)] {
    if (self) self->onTapStart();
  }));
}

void TitleManager::onTapStart() {
  onTapButtonSE();
  Start(LoadScene(Const::SCENE_SELECT));
}

void TitleManager::onTapButtonSE() { PlaySE(SEConst::s_ok); }

// The name is taken by value so that the coroutine still owns it after the wait.
Routine TitleManager::LoadScene(std::string sceneName) {
  co_await Seconds(0.5f);
  // Without the qualifier the name would find this member instead of the free function.
  nocturo::LoadScene(std::move(sceneName));
}

void TitleManager::OnTapHintReset() {
  // Both bounds are inclusive: stages 0 to 24, each from level 1 up to the answer level.
  for (int stage = 0; stage <= kLastResetStage; ++stage) {
    for (int level = 1; level <= TextTable::Hints::kAnswerLevel; ++level)
      Flag(HintManager::getKeyString(stage, level)).Set(false);
  }
}

void TitleManager::setTestLangZHCH() { LocalizeUtil::Ensure().setChiniseCH(); }

void TitleManager::setTestLangZHTW() { LocalizeUtil::Ensure().setChiniseTW(); }

}  // namespace nocturo

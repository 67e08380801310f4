#include "screens/title/title_manager.h"

#include "core/data/flag.h"
#include "core/flow/hint_manager.h"
#include "core/flow/stage_manager.h"
#include "core/sound/bgm_manager.h"
#include "core/sound/sound_control.h"
#include "engine/time/clock.h"
#include "text/const.h"
#include "text/localize_util.h"

namespace nocturo {
namespace {

constexpr double kStartThrottleSeconds = 1;
constexpr int kLastResetStage = 24;
constexpr int kHintLevels = 3;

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
  LocalizeUtil::Ensure().setChiniseCH();
  OnOpInit();
}

void TitleManager::OnOpInit() {
  BgmManager::Ensure().Play(SEConst::BGM_Main_title, true);
  startButton->onClick.Add([self = Ref(this)] {
    if (self) self->ThrottleStart();
  });
}

void TitleManager::ThrottleStart() {
  if (!HasReached(Time().RealNow(), nextStartTime)) return;
  nextStartTime = Time().RealNow() + kStartThrottleSeconds;
  onTapStart();
}

void TitleManager::onTapStart() {
  onTapButtonSE();
  Start(LoadScene(Const::SCENE_SELECT));
}

void TitleManager::onTapButtonSE() { PlaySE(SEConst::s_ok); }

Routine TitleManager::LoadScene(std::string sceneName) {
  co_await Seconds(0.5f);
  nocturo::LoadScene(sceneName);
}

void TitleManager::OnTapHintReset() {
  for (int stage = 0; stage <= kLastResetStage; ++stage) {
    for (int level = 1; level <= kHintLevels; ++level) Flag(HintManager::getKeyString(stage, level)).Set(false);
  }
}

void TitleManager::setTestLangZHCH() { LocalizeUtil::Ensure().setChiniseCH(); }

void TitleManager::setTestLangZHTW() { LocalizeUtil::Ensure().setChiniseTW(); }

}  // namespace nocturo

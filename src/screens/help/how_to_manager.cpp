/*
 * Steps through the animated guide: enabling it shows the first step and starts the finger, the
 * first tap on the button moves on to the swipe, and the next tap closes the guide. The flag
 * isFinishButton tells the two taps apart. Closing disables the component, which resets everything
 * for the next opening.
 */
#include "screens/help/how_to_manager.h"

#include "core/sound/se_const.h"
#include "core/sound/sound_control.h"
#include "text/localize_util.h"

namespace nocturo {

void HowToManager::Describe(Schema<HowToManager>& is) {
  is.Field("finger", &HowToManager::finger);
  is.Field("key", &HowToManager::key);
  is.Field("item", &HowToManager::item);
  is.Field("fingerTarget1", &HowToManager::fingerTarget1);
  is.Field("fingerTarget2", &HowToManager::fingerTarget2);
  is.Field("bg1", &HowToManager::bg1);
  is.Field("bg2", &HowToManager::bg2);
  is.Field("bg3", &HowToManager::bg3);
  is.Field("btnNext", &HowToManager::btnNext);
  is.Field("btnFinishImage", &HowToManager::btnFinishImage);
  is.Field("btnFirstImage", &HowToManager::btnFirstImage);
  is.Field("howtoText", &HowToManager::howtoText);
  is.Handler("onTapNext", &HowToManager::onTapNext);
}

void HowToManager::OnEnable() {
  howtoText->font = LocalizeUtil::Ensure().getFontJiyucho();
  ShowStep(bg1, LocalizeUtil::Texts(kPanelOrder).howtoMsg1, btnFirstImage);
  // Taken before the swipe moves the item, so that resetItems can put it back.
  oldItemPos = item->position;
  Start(onStartAnimTap());
}

Routine HowToManager::onStartAnimTap() {
  co_await Rotate(finger, -30, 0.3f).Delay(1);
  key->Hide();
  item->Show();
  fingerTarget1->Hide();
  Rotate(finger, 0, 0.3f);
}

void HowToManager::onTapNext() {
  PlaySE(SEConst::s_ok);
  Start(onNextProcess());
}

Routine HowToManager::onNextProcess() {
  // Read before the wait below, so the choice reflects the state at the moment of the tap.
  const bool isLastStep = isFinishButton;
  // A tap can come while the finger is still turning or the item still moving, so those tweens end
  // before anything is placed anew.
  CancelAllTweens();
  co_await EndOfFrame();
  if (isLastStep) {
    // Hiding triggers OnDisable and with it resetItems.
    Owner().Hide();
    co_return;
  }
  isFinishButton = true;
  key->Hide();
  finger->Hide();
  // A cancelled turn can leave the finger anywhere between 0 and -30 degrees.
  finger->rotation = 0;
  ShowStep(bg2, LocalizeUtil::Texts(kPanelOrder).howtoMsg2, btnFinishImage);
  item->Show();
  fingerTarget1->Show();
  co_await Move(item, fingerTarget2, 1).Delay(0.5f);
  co_await finishAnim();
}

Routine HowToManager::finishAnim() {
  co_await Seconds(0.3f);
  if (!isFinishButton) co_return;  // the guide was closed meanwhile
  item->Hide();
  Owner().Require<Image>().picture = bg3;
}

// The first step's words and pictures come back when the guide next opens.
void HowToManager::resetItems() {
  finger->Show();
  key->Show();
  item->position = oldItemPos;
  item->Hide();
  isFinishButton = false;
}

void HowToManager::ShowStep(const Picture& background, const std::string& words, const Picture& button) {
  Owner().Require<Image>().picture = background;
  howtoText->text = words;
  btnNext->picture = button;
}

}  // namespace nocturo

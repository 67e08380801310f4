/*
 * Ends a stage that was won. doClear plays the sound, sets the picture, shows the panel and adapts
 * it to the stage and the language; the overload with a stage then records the clear through
 * StageManager. OnTapNext takes the panel down and leads on, either into the special stage or to
 * the next number. The panel's buttons go by the shared static StageManager::StageNumber, while
 * the record uses the stage passed in.
 */
#include "core/flow/clear_manager.h"

#include <fmt/format.h>

#include "core/flow/screen_fader.h"
#include "core/flow/stage_manager.h"
#include "core/items/masked_window.h"
#include "core/sound/sound_control.h"
#include "core/tags.h"
#include "engine/time/coroutine_utils.h"
#include "services/adverts/ad_manager.h"
#include "services/adverts/game_ad_manager.h"
#include "services/sharing/social_manager.h"
#include "text/const.h"
#include "text/localize_util.h"

namespace nocturo {

namespace {

constexpr int kChickClear = 4;
constexpr int kStageThatLeadsToSpecial = 25;
constexpr float kChineseHeaderStretch = 1.5f;

// Does nothing for a scene without the button. The stage number and the social manager are looked
// up at the click, not when the button is bound.
template <class Share>
void ShareOnClick(const Ref<Button>& button, Share share) {
  if (!button) return;
  button->onClick.Set([share] {
    if (SocialManager* social = SocialManager::Instance()) (social->*share)(StageManager::StageNumber);
  });
}

// Until the special stage has been cleared, the only way on from stage 30 leads into it.
void WithholdOtherStageButton() {
  // Stage 12 keeps the button, and so does stage 30 once STAGE_SP is cleared.
  if (StageManager::StageNumber != StageManager::kLastNormalStage || StageManager::isCleared(Const::STAGE_SP)) return;
  if (Object* button = Find("ButtonOther")) button->Hide();
}

}  // namespace

void ClearManager::Describe(Schema<ClearManager>& is) {
  is.Field("clearData", &ClearManager::clearData);
  is.Field("clearPanel", &ClearManager::clearPanel);
  is.Field("clearImage", &ClearManager::clearImage);
  is.Field("btnClShareTwitter", &ClearManager::btnClShareTwitter, Lookup::Optional);
  is.Field("btnClShareLine", &ClearManager::btnClShareLine, Lookup::Optional);
  is.Field("HeaderText", &ClearManager::HeaderText, Lookup::Optional);
  is.Handler("OnTapNext", &ClearManager::OnTapNext);
  is.Handler("onFromCL", &ClearManager::onFromCL);
}

void ClearManager::OnCreate() {
  clearPanel->Hide();
  ShareOnClick(btnClShareTwitter, &SocialManager::shareTwitterAtClear);
  ShareOnClick(btnClShareLine, &SocialManager::shareLineAtClear);
}

void ClearManager::doClear(int id, int stage) {
  // Comes before the record, so an id without a picture throws before the stage counts as cleared.
  doClear(id);
  StageManager::clearStage(stage, id);
  if (stage == StageManager::kLastNormalStage) {
    CoroutineUtils::CallWaitForSeconds(2, [fader = Ref(ScreenFader::Instance())] { fader->StartFadeSP(); });
  }
  if (stage == 10 || stage == 20 || stage == 30) Log(fmt::format("Firebase Analytics>ST_{}_Clear", stage));
}

void ClearManager::doClear(int endId) {
  playSE(endId);
  setEndImage(endId);
  clearPanel->Show();
  WithholdOtherStageButton();
  LayOutForLanguage();
  if (ADManager* adverts = ADManager::Instance()) adverts->showBannerAdGo();
}

Routine ClearManager::doClear2(int id, int stage) {
  co_await Seconds(0.1f);
  doClear(id);
  StageManager::clearStage(stage, id);
}

void ClearManager::LayOutForLanguage() {
  if (LocalizeUtil::Ensure().isChinese()) {
    if (const Text* header = getHeaderText()) header->Owner().scale.y *= kChineseHeaderStretch;
    // Chinese stops here, so the share buttons are shown for the other languages only.
    return;
  }
  for (const Ref<Button>& button : {btnClShareTwitter, btnClShareLine}) {
    if (button) button->Owner().Show();
  }
}

void ClearManager::OnTapNext() {
  SoundControl::Instance().StopSE();
  GameAdManager::Instance().RemoveBanner();
  clearPanel->Hide();
  // The room shows again until the title card covers it, and its open door must not clear it a second time.
  if (auto* mask = FindTagged<MaskedWindow>(Tags::kMask)) mask->Show();
  // Stage 25 leads to the special stage instead of stage 26; after stage 12, say, the next is 13.
  if (StageManager::StageNumber == kStageThatLeadsToSpecial) {
    Start(forceSPStage());
    return;
  }
  StageManager::isSelected = false;
  StageManager::Ensure().onTapStage(StageManager::StageNumber + 1);
}

void ClearManager::playSE(int id) {
  PlaySE(SEConst::CL_SE_NameDic.at(id));
  // An extra sound on top of the numbered one, for id 4 alone.
  if (id == kChickClear) PlaySE(SEConst::s_hiyoko);
}

void ClearManager::setEndImage(int id) { clearImage->Require<Image>().picture = clearData->GetClearSprite(id); }

Text* ClearManager::getHeaderText() {
  // Looked up by tag, because the scene may leave the field unset; callers must allow for null.
  FillByTag(HeaderText, Tags::kClearHeader);
  return HeaderText.Get();
}

Routine ClearManager::forceSPStage() { return StageManager::ForceSpecialStage(); }

}  // namespace nocturo

/*
 * Unlocks hints and the answer of the current stage and draws them from stored flags, so the panel
 * keeps no unlock state of its own. A tap goes through showHintMovie to a rewarded video, whose
 * callback sets the flag for that stage and level and then redraws through RefresHint. Drawing
 * covers the two hint rows first and then picks one of two views, hints or answer. The stage is
 * read from StageManager::StageNumber at each step, so that must be set before the panel is
 * opened.
 */
#include "core/flow/hint_manager.h"

#include <algorithm>

#include "core/data/flag.h"
#include "core/flow/stage_manager.h"
#include "core/sound/sound_control.h"
#include "services/adverts/game_ad_manager.h"
#include "text/const.h"
#include "text/localize_util.h"

namespace nocturo {

namespace {

constexpr int kAnswer = TextTable::Hints::kAnswerLevel;

void WriteHint(Text& view, int level) {
  LocalizeUtil::WriteBody(view, HintManager::getHintMsg(StageManager::StageNumber, level));
}

}  // namespace

void HintManager::Describe(Schema<HintManager>& is) {
  is.Field("btnHints", &HintManager::btnHints);
  is.Field("hintObjRoot", &HintManager::hintObjRoot);
  is.Field("answerHeader", &HintManager::answerHeader);
  is.Field("answerText", &HintManager::answerText);
  is.Field("HintOnImage", &HintManager::HintOnImage);
  is.Field("hintOffImages", &HintManager::hintOffImages);
  is.Field("hintOffImages_zh", &HintManager::hintOffImages_zh);
  is.Field("hintOffImages_ko", &HintManager::hintOffImages_ko);
  is.Field("hintOffImages_en", &HintManager::hintOffImages_en);
  is.Field("hintBG", &HintManager::hintBG);
  is.Field("answerBG", &HintManager::answerBG);
  is.Field("hintHeadTexts", &HintManager::hintHeadTexts);
  is.Field("hintTexts", &HintManager::hintTexts);
  is.Field("hintPanel", &HintManager::hintPanel);
  is.Field("btnHintClose", &HintManager::btnHintClose, Lookup::Optional);
  is.Handler("ShowPanel", &HintManager::ShowPanel);
  is.Handler("HidePanel", &HintManager::HidePanel);
  is.Handler("onCloseHint", &HintManager::onCloseHint);
  is.Handler("showHintMovie", &HintManager::showHintMovie);
  is.Handler("showHintBtns", &HintManager::showHintBtns);
}

void HintManager::Validate() const {
  // DrawRow indexes these seven lists with rows 0 and 1 without a bounds check, so the shortest of
  // them must hold at least two entries.
  const auto shortestList = std::min({btnHints.size(), hintHeadTexts.size(), hintTexts.size(), hintOffImages.size(),
                                      hintOffImages_zh.size(), hintOffImages_ko.size(), hintOffImages_en.size()});
  if (std::cmp_less(shortestList, getHintCount()))
    throw ContentError("each list of HintManager needs an entry for both hints");
  if (!HintOnImage || !hintBG || !answerBG) throw ContentError("HintManager needs HintOnImage, hintBG and answerBG");
}

void HintManager::OnCreate() {
  LocalizeUtil::Ensure();
  if (!btnHintClose) return;
  btnHintClose->Require<Button>().onClick.Add([self = Ref(this)] {
    if (self) self->onCloseHint();
  });
}

void HintManager::ShowPanel() {
  PlaySE(SEConst::s_ok);
  Owner().Show();
  // Hiding only alters the canvas group and leaves the object active; both are set here because
  // the object may also start out inactive.
  SetPanelShown(true);
  // With false, an unlocked answer does not open by itself: the rows are redrawn and the view
  // stays as it was.
  RefresHint(false);
}

void HintManager::onCloseHint() {
  PlaySE(SEConst::s_ok);
  HidePanel();
  // Puts the hint view back after hiding, so that the next ShowPanel starts with the hints even if
  // the answer was open.
  ActiveHints();
}

void HintManager::showHintMovie(int level) {
  const int stage = StageManager::StageNumber;
  // Keeps the order of unlocking. With only level 1 unlocked, a tap on level 3 finds level 2 unset
  // and ends here, without sound or video.
  if (level > 1 && !isShowedHint(stage, level - 1)) return;
  const bool isUnlocked = isShowedHint(stage, level);
  // An unlocked hint already has its text in its row, so a tap has nothing to add. The answer
  // passes, since its view may need reopening.
  if (isUnlocked && level != kAnswer) return;

  PlaySE(SEConst::s_ok);
  if (isUnlocked) return ShowAnswer();
  // The panel may be gone by the time the video ends, hence the check of self before the call.
  const auto unlock = [self = Ref(this), level] {
    if (self) self->setViewedHint(StageManager::StageNumber, level);
  };
  GameAdManager::Instance().ShowVideo(unlock, [] {});
}

void HintManager::setViewedHint(int stage, int level) {
  // The flag must be set before the redraw, which reads the flags to decide what is unlocked.
  Flag(getKeyString(stage, level)).Set();
  RefresHint(true);
}

void HintManager::RefresHint(bool autoShowAnswer) {
  const int stage = StageManager::StageNumber;
  const bool hasAnswer = isShowedAnswer(stage);
  // The answer opens both rows whatever their own flags say.
  for (int level = 1; level <= getHintCount(); ++level) DrawRow(level, hasAnswer || isShowedHint(stage, level));
  if (!hasAnswer) {
    ActiveHints();
  } else if (autoShowAnswer) {
    ShowAnswer();
  }
}

void HintManager::DrawRow(int level, bool isUnlocked) {
  // Levels count from 1 and rows from 0, so level 2 is drawn in row 1.
  const int row = level - 1;
  hintHeadTexts[row]->Owner().SetShown(isUnlocked);
  hintTexts[row]->Owner().SetShown(isUnlocked);
  btnHints[row]->Require<Image>().picture = isUnlocked ? HintOnImage : LockedPictures()[row];
  if (isUnlocked) WriteHint(*hintTexts[row], level);
}

const std::vector<Picture>& HintManager::LockedPictures() const {
  // Both Chinese variants share one set of pictures, and a language without a case uses
  // hintOffImages.
  switch (LocalizeUtil::Choose(kPanelOrder)) {
    case Language::ChineseTW:
    case Language::ChineseCH:
      return hintOffImages_zh;
    case Language::Korean:
      return hintOffImages_ko;
    case Language::English:
      return hintOffImages_en;
    default:
      return hintOffImages;
  }
}

void HintManager::ActiveHints() {
  SetAnswerShown(false);
  hintPanel->Require<Image>().picture = hintBG;
}

void HintManager::ShowAnswer() {
  // ActiveAnswer only swaps the objects, so the background and the text are set here as well.
  hintPanel->Require<Image>().picture = answerBG;
  ActiveAnswer();
  WriteHint(*answerText, kAnswer);
}

void HintManager::SetAnswerShown(bool shown) {
  // The hints and the answer exclude each other: showing one always hides the other.
  hintObjRoot->SetShown(!shown);
  answerHeader->Owner().SetShown(shown);
  answerText->Owner().SetShown(shown);
}

void HintManager::SetPanelShown(bool shown) {
  CanvasGroup& group = hintPanel->Require<CanvasGroup>();
  group.alpha = shown ? 1 : 0;
  // Alpha alone would leave an invisible panel that still catches taps, so input is switched along
  // with it.
  group.blocksRaycasts = shown;
  group.interactable = shown;
}

const std::string& HintManager::getHintMsg(int stage, int level) {
  return LocalizeUtil::Texts(kPanelOrder).HintDic[TextTable::Hints::Key(stage, level)];
}

// The same key names the hint's text and its stored flag. A change to its format would orphan the
// records that players already have.
std::string HintManager::getKeyString(int stage, int level) {
  return Const::HINT_SHOWED_STAGE_ + TextTable::Hints::Key(stage, level);
}

bool HintManager::isShowedHint(int stage, int level) { return Flag(getKeyString(stage, level)).IsSet(); }

bool HintManager::isShowedAnswer(int stage) { return isShowedHint(stage, kAnswer); }

}  // namespace nocturo

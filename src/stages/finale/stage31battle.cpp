/*
 * Runs the dialogue before a battle, the count-down into it and the scenes that follow its
 * outcome. ShowMsg drives the dialogue: msgId decides whether it types the next line, plays an
 * event or starts the count-down. doCountDown ends this phase by setting isBattleStarted in
 * BattleManager, after which ShowMsg returns at once. The outcome enters through doGameOver or
 * doClear; the latter runs clearAction up to the headlines, and OnTapOK then leads to the ending.
 */
#include "stages/finale/stage31battle.h"

#include "core/data/flag.h"
#include "core/effects/fade_group.h"
#include "core/flow/stage_manager.h"
#include "core/sound/bgm_manager.h"
#include "engine/scene/world.h"
#include "services/adverts/game_ad_manager.h"
#include "stages/finale/battle_manager.h"
#include "stages/finale/sp_attack.h"
#include "text/localize_util.h"

namespace nocturo {
namespace {

// The lines of the dialogue at which something happens.
constexpr int kMemoryLine = 5;
constexpr int kFirstShout = 7;
constexpr int kSecondShout = 9;
// Reaching this number starts doEvent2, which types the line itself once the merge is over.
constexpr int kMergedLine = 13;
// doCountDown types this line, so it is also the one line shown on a retry.
constexpr int kLastLine = 15;

// One flicker is two halves of 0.5 seconds, so six of them last 6 seconds.
constexpr int kMergeFlickers = 6;
constexpr int kTimeUp = 43;

BgmManager& Music() { return *BgmManager::Instance(); }

}  // namespace

void Stage31battleAction::Describe(Schema<Stage31battleAction>& is) {
  is.Base<StageAction>();
  is.Field("fade", &Stage31battleAction::fade);
  is.Field("msg", &Stage31battleAction::msg);
  is.Field("msgTyper", &Stage31battleAction::msgTyper, Lookup::ByType);
  is.Field("msgWindow", &Stage31battleAction::msgWindow);
  is.Field("obj_center_msg", &Stage31battleAction::obj_center_msg);
  is.Field("obj_ceo", &Stage31battleAction::obj_ceo);
  is.Field("obj_boss", &Stage31battleAction::obj_boss);
  is.Field("obj_company", &Stage31battleAction::obj_company);
  is.Field("obj_btnNext", &Stage31battleAction::obj_btnNext);
  is.Field("obj_count", &Stage31battleAction::obj_count);
  is.Field("obj_HP", &Stage31battleAction::obj_HP);
  is.Field("clearHeadText1", &Stage31battleAction::clearHeadText1);
  is.Field("clearHeadText2", &Stage31battleAction::clearHeadText2);
  is.Field("obj_bombs", &Stage31battleAction::obj_bombs);
  is.Field("lineCues", &Stage31battleAction::lineCues);
  is.Field("merging", &Stage31battleAction::merging);
  is.Field("timeUp", &Stage31battleAction::timeUp);
  is.Field("_msgData", &Stage31battleAction::_msgData);
  is.Handler("ShowMsg", &Stage31battleAction::ShowMsg);
  is.Handler("TypeSE", &Stage31battleAction::TypeSE);
  is.Handler("OnTapOK", &Stage31battleAction::OnTapOK);
}

void Stage31battleAction::OnCreate() {
  StageManager::StageNumber = Const::STAGE_SP;
  StageAction::OnCreate();
}

void Stage31battleAction::OnStart() {
  Music().Play(SEConst::BGM_Battle1, true);
  // A value of 1 skips the dialogue. The pair is hidden and the company shown, which is the state
  // doEvent2 would have left behind.
  if (Flag(Const::RETRY_SP_BATTLE).Value() != 1) return ShowMsg();
  ShowPair(false);
  obj_company->Show();
  Start(doCountDown());
}

void Stage31battleAction::ShowMsg() {
  if (BattleManager::Instance()->isBattleStarted) return;
  // While the typer can be skipped, a call goes to it and msgId stays put, so one tap cannot both
  // finish a line and bring up the next.
  if (msgTyper->IsSkippable()) return msgTyper->Skip();
  if (msgId == kMemoryLine) {
    Start(doEvent1());
  } else if (msgId == kMergedLine) {
    Start(doEvent2());
  } else if (msgId == kLastLine) {
    Start(doCountDown());
  } else {
    TypeLine(msgId++);
  }
}

void Stage31battleAction::TypeLine(int index) {
  const bool isShout = index == kFirstShout || index == kSecondShout;
  // Both settings are made for each line, so the line after a shout returns to the left and to
  // size 36.
  msg->align = isShout ? Align::Centre : Align::Left;
  msg->fontSize = isShout ? 80 : 36;
  msgTyper->TypeText(_msgData->GetBattle1stMsg(index));
  // Indexes run up to kLastLine, so lineCues needs at least sixteen entries, as at() throws beyond
  // the end. Entry 5 is never used, because no line is typed for it.
  lineCues.at(index)->Show();
}

void Stage31battleAction::ShowPair(bool shown) {
  obj_ceo->SetShown(shown);
  obj_boss->SetShown(shown);
}

// In place of a line, the player remembers the god.
Routine Stage31battleAction::doEvent1() {
  Mask();
  // Moved past the memory before the ShowMsg call below, which would otherwise start this event
  // again.
  msgId = kMemoryLine + 1;
  co_await Seconds(1);
  Music().StopImmediately();
  obj_center_msg->Show();
  msgWindow->alpha = 0;
  ShowPair(false);
  co_await Seconds(2.5f);
  msgWindow->alpha = 1;
  obj_center_msg->Hide();
  ShowPair(true);
  Music().Play(SEConst::BGM_Battle1, true);
  ShowMsg();
  Unmask();
}

// The chief executive and the boss merge into the company.
Routine Stage31battleAction::doEvent2() {
  Mask();
  merging->Show();
  co_await Seconds(1);
  PlaySE(SEConst::s_move);
  // Both figures head for the same x, so they meet in the centre as the two-second wait ends.
  MoveX(obj_ceo, 0.0f, 2);
  MoveX(obj_boss, 0.0f, 2);
  co_await Seconds(2);
  StopSE();
  co_await Seconds(1);

  PlaySE(SEConst::s_united);
  msgWindow->alpha = 0;
  for (const Ref<Object>& figure : {obj_ceo, obj_boss, obj_company}) figure->Require<CanvasGroup>().alpha = 0.6f;
  // Even halves show the pair and odd ones the company. The last half is 11, so the loop ends with
  // the pair hidden and the company shown, and only the company needs its alpha put back to 1.
  for (int half = 0; half < 2 * kMergeFlickers; ++half) {
    const bool isMerged = half % 2 == 1;
    ShowPair(!isMerged);
    obj_company->SetShown(isMerged);
    co_await Seconds(0.5f);
  }
  obj_company->Require<CanvasGroup>().alpha = 1;
  co_await Seconds(0.1f);
  StopSE();
  co_await Seconds(0.1f);

  msgWindow->alpha = 1;
  TypeLine(msgId++);
  PlaySE(SEConst::s_gao);
  Unmask();
}

Routine Stage31battleAction::doCountDown() {
  // The constant is used instead of msgId because on a retry msgId is still 0.
  TypeLine(kLastLine);
  Mask();
  obj_btnNext->Hide();
  co_await Seconds(1);
  obj_count->Show();
  obj_HP->Show();
  PlaySE(SEConst::s_count);
  static constexpr std::array kCounts{ConstImage::count1, ConstImage::count2, ConstImage::count3, ConstImage::count4};
  // Each picture stays for one second, so the count lasts four seconds, while s_count is started
  // just once before it.
  for (const char* count : kCounts) {
    SetObjectPicture(obj_count, count);
    co_await Seconds(1);
  }
  obj_count->Hide();
  Music().StopImmediately();
  co_await Seconds(0.1f);
  Music().Play(SEConst::BGM_Battle2, true);
  // Set last, after the count and the change of music. From here on ShowMsg does nothing, though
  // msgId still stands at the last line.
  BattleManager::Instance()->isBattleStarted = true;
  Unmask();
}

void Stage31battleAction::doGameOver() {
  timeUp->Show();
  Caught(kTimeUp, nullptr);
}

void Stage31battleAction::doClear() {
  // The mask is held through the whole victory sequence; clearAction lifts it after the headlines
  // are up.
  Mask();
  Start(clearAction());
}

Routine Stage31battleAction::clearAction() {
  const TextTable& texts = LocalizeUtil::Texts(kStoryOrder);
  PlayClip(obj_company);
  co_await Seconds(3);
  msgTyper->TypeText(texts.btlMsg_Body_Defeat);
  co_await Seconds(3);
  msgTyper->TypeText(texts.btlMsg_Body_Defeat2);
  obj_HP->Hide();
  co_await Seconds(1.5f);
  co_await BlowUp();
  Clear();
  co_await Seconds(1);
  co_await ShowHeadlines();
  Unmask();
}

Routine Stage31battleAction::BlowUp() {
  // The loop does not wait for a bomb's frames to finish: the next one starts 0.3 seconds later,
  // so four bombs would be set off within 0.9 seconds.
  for (const Ref<Object>& bomb : obj_bombs) {
    PlayFrames(bomb);
    PlaySE(SEConst::s_SP_bomb);
    co_await Seconds(0.3f);
  }
  co_await Seconds(1.5f);
  PlaySE(SEConst::s_disappear);
  msgWindow->alpha = 0;
  FadeGroup(obj_company, 1, 0, 2);
  co_await Seconds(3);
}

Routine Stage31battleAction::ShowHeadlines() {
  PlaySE(SEConst::s_typewriter);
  // The sizes are set before the texts are shown, so no change of size is seen. Only the first
  // headline depends on the language.
  clearHeadText1->fontSize = LocalizeUtil::Ensure().isEnglish() ? 80 : 110;
  clearHeadText2->fontSize = 80;
  clearHeadText1->Owner().Show();
  co_await Seconds(0.5f);
  PlaySE(SEConst::s_typewriter);
  clearHeadText2->Owner().Show();
}

void Stage31battleAction::OnTapOK() {
  PlaySE(SEConst::s_ok);
  GameAdManager::Instance().RemoveBanner();
  fade->Cover(2, [] { LoadScene(Const::SCENE_ENDING); });
}

void RegisterStage31Battle(ComponentRegistry& registry) {
  registry.Add<Stage31battleAction>();
  registry.Add<BattleManager>();
  registry.Add<SPAttack>();
}

}  // namespace nocturo

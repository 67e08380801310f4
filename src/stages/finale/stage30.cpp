/*
 * Runs a window puzzle followed by a short dialogue. Windows are picked up, fitted into three
 * slots and compared with kSolution when the button is pushed. A match starts a chain of routines
 * that brings in the god and asks the first question. The left answer leads to the second question
 * and then to OnClear, while the right answer leaves through StartFadeST30b at either one. A retry
 * fills the slots itself and joins the same chain at doGodMode.
 */
#include <algorithm>
#include <array>

#include "core/data/flag.h"
#include "core/data/msg_data.h"
#include "core/effects/fade_group.h"
#include "core/flow/scene_fader.h"
#include "core/flow/screen_fader.h"
#include "core/flow/stage_manager.h"
#include "core/sound/bgm_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stages/stage_action.h"
#include "text/localize_util.h"

namespace nocturo {
namespace {

// The right three windows in the shrine call down a god, who asks two questions.
class Stage30Action : public StageAction {
 public:
  Stage30Action() : StageAction({.stage = 30, .clearId = 26, .delay = 1}) {}

  static void Describe(Schema<Stage30Action>& is) {
    is.Base<StageAction>();
    is.Field("obj_door", &Stage30Action::obj_door);
    is.Field("obj_boss", &Stage30Action::obj_boss);
    is.Field("obj_otu", &Stage30Action::obj_otu);
    is.Field("obj_windows", &Stage30Action::obj_windows);
    is.Field("set_windows", &Stage30Action::set_windows);
    is.Field("menuButton", &Stage30Action::menuButton);
    is.Field("obj_kami", &Stage30Action::obj_kami);
    is.Field("kamiVexed", &Stage30Action::kamiVexed);
    is.Field("obj_rireki", &Stage30Action::obj_rireki);
    is.Field("obj_player", &Stage30Action::obj_player);
    is.Field("target_player", &Stage30Action::target_player);
    is.Field("msgwindow", &Stage30Action::msgwindow);
    is.Field("msg", &Stage30Action::msg);
    is.Field("msgTyper", &Stage30Action::msgTyper, Lookup::ByType);
    is.Field("btnYes", &Stage30Action::btnYes);
    is.Field("btnNo", &Stage30Action::btnNo);
    is.Field("taparea", &Stage30Action::taparea);
    is.Field("_msgData", &Stage30Action::_msgData);
    is.Handler("OnTapMado", &Stage30Action::OnTapMado);
    is.Handler("ReTapMado", &Stage30Action::ReTapMado);
    is.Handler("OnPushButton", &Stage30Action::OnPushButton);
    is.Handler("OnTapBoss", &Stage30Action::OnTapBoss);
    is.Handler("TapScreen", &Stage30Action::TapScreen);
    is.Handler("TapBtnLeft", &Stage30Action::TapBtnLeft);
    is.Handler("TapBtnRight", &Stage30Action::TapBtnRight);
    is.Handler("TypeSE", &Stage30Action::TypeSE);
  }

  void OnCreate() override {
    StageAction::OnCreate();
    isRetryMode = Flag(Const::RETRY_ST30).Value() == 1;
    if (isRetryMode) SkipPuzzle();
  }

 private:
  enum MadoType { Yellow, Purple, Green, Pink };
  enum class StepMsg { Step1, Step2 };
  // These values are handed to _msgData as indexes, so their order has to follow its entries.
  // Button captions are looked up for the two questions alone.
  enum Message { FirstQuestion, SecondQuestion, Farewell, Blessing };

  struct Mado {
    const char* tag;
    const char* picture;
  };

  static constexpr int kSlotCount = 3;
  static constexpr int kShrinePage = 2;
  // Yellow is not part of the answer. Since madotypes starts as all Yellow, a slot that has never
  // been filled cannot match.
  static constexpr std::array<MadoType, kSlotCount> kSolution{Purple, Green, Pink};
  // In the order of MadoType.
  static constexpr std::array kWindows{
      Mado{Const::TAG_Mado1_Ye, ConstImage::m218_mado1}, Mado{Const::TAG_Mado2_Pu, ConstImage::m219_mado2},
      Mado{Const::TAG_Mado3_Gr, ConstImage::m220_mado3}, Mado{Const::TAG_Mado4_Pi, ConstImage::m221_mado4}};

  // The position in kWindows doubles as the enum value: the tag of the green window is found at
  // offset 2, which is Green. An unknown tag gives Yellow, which fits no slot of the solution.
  static MadoType TypeOfWindow(const std::string& tag) {
    const auto window = std::ranges::find(kWindows, tag, &Mado::tag);
    return window == kWindows.end() ? Yellow : static_cast<MadoType>(window - kWindows.begin());
  }

  bool PlaysStageMusic() const override { return !isRetryMode; }

  void SetUp() override {
    OnOpen(obj_door, &Stage30Action::OnOpenDoorAction);
    OnUse("item/mado*", "setarea1", &Stage30Action::OnUseMado1);
    OnUse("item/mado*", "setarea2", &Stage30Action::OnUseMado2);
    OnUse("item/mado*", "setarea3", &Stage30Action::OnUseMado3);
  }

  void OnOpenDoorAction() { Trap(3, 0.3f, obj_otu); }
  void OnTapBoss() { CaughtByBoss(obj_boss, ConstImage::c44_boss44); }
  // One id indexes both lists, so obj_windows has to be in MadoType order too. In ReTapMado the id
  // is a slot instead.
  void OnTapMado(int id) { PickUp(obj_windows.at(id), kWindows.at(id).tag); }

  void OnUseMado1(const Drop& drop) { PlaceWindow(0, drop.tag); }
  void OnUseMado2(const Drop& drop) { PlaceWindow(1, drop.tag); }
  void OnUseMado3(const Drop& drop) { PlaceWindow(2, drop.tag); }

  void PlaceWindow(int slot, const std::string& tag) {
    // Leaving before Spend lets the player keep the window when the slot is taken.
    if (set_windows.at(slot)->IsShown()) return;
    Spend(tag, SEConst::s_put);
    Fit(slot, TypeOfWindow(tag));
    Unmask();
  }

  // SkipPuzzle uses this as well, so a retry shows the same fitted windows as a solved puzzle,
  // without spending any items.
  void Fit(int slot, MadoType type) {
    madotypes.at(slot) = type;
    SetObjectPicture(set_windows.at(slot), kWindows.at(type).picture);
    set_windows.at(slot)->Show();
  }

  // The slot goes on remembering the window that it held.
  void ReTapMado(int id) {
    set_windows.at(id)->Hide();
    PlaySE(SEConst::s_get);
    Carry(kWindows.at(madotypes.at(id)).tag);
  }

  void OnPushButton() {
    // With no window on show the button does nothing, and the player is not caught for pushing it.
    if (std::ranges::none_of(set_windows, [](Ref<Object> window) { return window->IsShown(); })) return;
    // The mask goes up before the short delay, so that the windows cannot be changed between the
    // push and the comparison. On a match it stays up until doGodMsg lifts it.
    Mask();
    After(0.1f, [this] {
      if (madotypes != kSolution) return Caught(41, SEConst::s_hazure);
      PlaySE(SEConst::s_seikai);
      Start(doGodMode());
    });
  }

  void SkipPuzzle() {
    Start(EntryFade(Curtain::LeaveOn));
    // A duration of zero puts the shrine page in view at once, before the god appears there.
    snapScroll->ScrollTo(kShrinePage, 0);
    for (int slot = 0; slot < kSlotCount; ++slot) Fit(slot, kSolution.at(slot));
    Start(doGodMode());
  }

  Routine doGodMode() {
    co_await Seconds(1);
    obj_kami->Show();
    BgmManager::Instance()->StopImmediately();
    PlaySE(SEConst::s_god);
    // The fade from 0 to 1 takes 3 seconds and is awaited, so the player and the message come
    // after the god is fully visible.
    co_await FadeGroup(obj_kami, 0, 1, 3);
    obj_player->Show();
    co_await doGodMsg();
  }

  Routine doGodMsg() {
    for (Text* text : {msg.Get(), &Caption(btnYes), &Caption(btnNo)}) {
      text->font = LocalizeUtil::Ensure().getFontMplusBold();
    }
    msgwindow->Show();
    menuButton->Hide();
    Unmask();
    taparea->Show();
    Say(FirstQuestion);
    co_await Seconds(1);
    // The buttons appear one second after the question starts, but their captions and the ability
    // to tap them follow half a second later. An answer cannot be given before it can be read.
    ShowAnswers(true);
    co_await Seconds(0.5f);
    WriteAnswers(FirstQuestion);
    SetTappable(btnYes, true);
    SetTappable(btnNo, true);
  }

  void TapBtnLeft() {
    PlaySE(SEConst::s_ok);
    ShowAnswers(false);
    // The exchange stores Step2 and returns the earlier step. The first tap therefore sees Step1
    // and asks again, and the second sees Step2 and clears the stage.
    Start(std::exchange(_stepMsg, StepMsg::Step2) == StepMsg::Step1 ? AskAgain() : doClearAct());
  }

  void TapBtnRight() {
    PlaySE(SEConst::s_ok);
    // Hiding both buttons first prevents another answer while the farewell is pending.
    ShowAnswers(false);
    kamiVexed->Show();
    After(1, [this] { Say(Farewell); });
    // Both delays count from the tap, so the farewell has two seconds before the fade begins.
    After(3, [] { ScreenFader::Instance()->StartFadeST30b(); });
  }

  Routine AskAgain() {
    co_await Seconds(1);
    Say(SecondQuestion);
    co_await Seconds(1);
    // The captions change while the buttons are hidden, so the first question's answers do not
    // flash up again. The buttons are still tappable from doGodMsg.
    WriteAnswers(SecondQuestion);
    ShowAnswers(true);
  }

  // The waits and the walk add up to about 9.5 seconds, and OnClear comes last so that the stage
  // ends after the whole scene.
  Routine doClearAct() {
    co_await Seconds(0.5f);
    Say(Blessing);
    co_await Seconds(3);
    msgwindow->Hide();
    co_await Seconds(1);
    PlaySE(SEConst::s_suzu);
    obj_rireki->Show();
    StageManager::SetItemLibrary(Const::PopItemRireki);
    co_await Seconds(1);
    // The clip is not awaited and plays while the player moves.
    PlayClip(obj_player);
    co_await MoveY(obj_player, target_player, 2);
    co_await Seconds(1);
    obj_rireki->Hide();
    PlaySE(SEConst::s_get);
    co_await Seconds(1);
    OnClear();
  }

  void Say(Message message) { msgTyper->TypeText(_msgData->GetMsg(message)); }
  void TapScreen() { msgTyper->Skip(); }
  void TypeSE() { PlaySE(SEConst::s_text); }

  // The result is dereferenced unchecked, so both buttons need a Text among their children.
  static Text& Caption(Ref<Object> button) { return *button->GetInChildren<Text>(); }

  void WriteAnswers(Message question) {
    Caption(btnYes).text = _msgData->GetLeftBtnMsg(question);
    Caption(btnNo).text = _msgData->GetRightBtnMsg(question);
  }

  void ShowAnswers(bool shown) {
    btnNo->SetShown(shown);
    btnYes->SetShown(shown);
  }

  Ref<Object> obj_boss;
  Ref<Object> obj_otu;
  std::vector<Ref<Object>> obj_windows;
  std::vector<Ref<Object>> set_windows;
  std::array<MadoType, kSlotCount> madotypes{Yellow, Yellow, Yellow};
  bool isRetryMode = false;
  Ref<Object> menuButton;
  Ref<Object> obj_kami;
  Ref<Object> kamiVexed;
  Ref<Object> obj_rireki;
  Ref<Object> obj_player;
  Ref<Object> target_player;
  Ref<Object> msgwindow;
  Ref<Text> msg;
  Ref<Typewriter> msgTyper;
  Ref<Object> btnYes;
  Ref<Object> btnNo;
  Ref<Object> taparea;
  Asset<MsgData> _msgData;
  StepMsg _stepMsg = StepMsg::Step1;
};

}  // namespace

void RegisterStage30(ComponentRegistry& registry) { registry.Add<Stage30Action>(); }

}  // namespace nocturo

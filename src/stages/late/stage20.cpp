// The overgrown office, a walk through four rooms and one wrong turning. Each is a scene with its own controller.

#include "core/flow/scene_fader.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The lobby: creepers hold the door shut until the player has the scissors.
class Stage20Action : public StageAction {
 public:
  static void Describe(Schema<Stage20Action>& is) {
    is.Base<StageAction>();
    is.Field("obj_door", &Stage20Action::obj_door);
    is.Field("obj_hasami", &Stage20Action::obj_hasami);
    is.Field("creepers", &Stage20Action::creepers);
    is.Field("wayOut", &Stage20Action::wayOut);
    is.Handler("OnTapHasami", &Stage20Action::OnTapHasami);
  }

 private:
  static constexpr auto nextScene = "stage20_2";

  // Opening the door calls this class's own OnClear, which leads to the next room instead of
  // clearing the stage.
  void SetUp() override { OnOpen(obj_door, &Stage20Action::OnClear); }

  void OnTapHasami() { PickUp(obj_hasami, Const::TAG_Scissors); }

  // Watches the inventory frame by frame instead of reacting to the pick-up itself. isItemChecked
  // makes the change happen once; without it, the swap and the door opening would be repeated in
  // each frame while the scissors are held.
  void OnFrame() override {
    if (isItemChecked || !Holds(Const::TAG_Scissors)) return;
    isItemChecked = true;
    Swap(creepers, wayOut);
    // The door is opened by code and then made tappable, so the player's next tap can go through
    // it.
    obj_door->Require<UnlockedDoorAction>().OnOpenDoorNoSE();
    SetTappable(obj_door, true);
  }

  void OnClear() override {
    // Masked first, so that no further tap starts a second handover.
    Mask();
    HandOver(nextScene);
  }

  Ref<Object> obj_hasami;
  Ref<Object> creepers, wayOut;
  bool isItemChecked = false;
};

// The grassland: two doors, and something in the dark grass.
class Stage20Action2 : public StageAction {
 public:
  static void Describe(Schema<Stage20Action2>& is) {
    is.Base<StageAction>();
    is.Field("obj_door1", &Stage20Action2::obj_door1);
    is.Field("obj_door2", &Stage20Action2::obj_door2);
    is.Field("obj_glass", &Stage20Action2::obj_glass);
    is.Handler("OnTapDarkGlass", &Stage20Action2::OnTapDarkGlass);
  }

 private:
  static constexpr auto nextSceneNG = "stage20_2_ng";
  static constexpr auto nextSceneOK = "stage20_3";

  void OnCreate() override {
    StageAction::OnCreate();
    Start(EntryFade(Curtain::SwitchOff));
  }

  void SetUp() override {
    OnOpen(obj_door1, &Stage20Action2::OnTapNGDoor);
    OnOpen(obj_door2, &Stage20Action2::OnTapOKDoor);
  }

  // Each room is a scene of its own, so the scissors from the lobby have to be brought in again
  // with Carry. The later rooms do the same.
  void OnStart() override { Carry(Const::TAG_Scissors); }

  void OnTapNGDoor() { HandOver(nextSceneNG); }
  void OnTapOKDoor() { HandOver(nextSceneOK); }

  void OnTapDarkGlass() {
    // The mask blocks nothing here, and a door must not lead out from under the game over.
    for (const Ref<Object>& thing : {obj_door1, obj_door2, obj_glass}) SetTappable(thing, false);
    // The grass changes its picture before Caught begins, so the player sees what was touched.
    SetObjectPicture(obj_glass, ConstImage::m129_grassland2);
    Caught(22, SEConst::s_gasagasa);
  }

  Ref<Object> obj_door1;
  Ref<Object> obj_door2;
  Ref<Object> obj_glass;
};

// Behind the wrong door: a giant bird's nest, where the player can only watch.
class Stage20Action2ng : public StageAction {
 public:
  static void Describe(Schema<Stage20Action2ng>& is) { is.Base<StageAction>(); }

 private:
  void OnCreate() override {
    StageAction::OnCreate();
    SceneFader::Instance()->FadeIn(gameOverMask->Owner(), 2, false);
    // No Unmask follows in this class: the player can do nothing until the game over.
    Mask();
  }

  void OnStart() override {
    Carry(Const::TAG_Scissors);
    // Counted from OnStart, while the two-second fade-in was begun in OnCreate, so the nest is in
    // full view for about two seconds before the sound and the game over.
    After(4, [this] {
      PlaySE(SEConst::s_ex);
      GameOver(42);
    });
  }
};

// The deep jungle: a wild man bars the way until he is cut down, dressed and given a haircut.
class Stage20Action3 : public StageAction {
 public:
  static void Describe(Schema<Stage20Action3>& is) {
    is.Base<StageAction>();
    is.Field("obj_door1", &Stage20Action3::obj_door1);
    is.Field("obj_door2", &Stage20Action3::obj_door2);
    is.Field("obj_soumu", &Stage20Action3::obj_soumu);
    is.Field("obj_saru", &Stage20Action3::obj_saru);
    is.Field("obj_saru2", &Stage20Action3::obj_saru2);
    is.Field("obj_suit", &Stage20Action3::obj_suit);
    is.Field("obj_suit2", &Stage20Action3::obj_suit2);
    is.Field("obj_tazan", &Stage20Action3::obj_tazan);
    is.Field("obj_tazan2", &Stage20Action3::obj_tazan2);
    is.Field("obj_tazan3", &Stage20Action3::obj_tazan3);
    is.Field("obj_tazan4", &Stage20Action3::obj_tazan4);
    is.Field("obj_tazan5", &Stage20Action3::obj_tazan5);
    is.Field("target_tazan", &Stage20Action3::target_tazan);
    is.Handler("OnTapSuit", &Stage20Action3::OnTapSuit);
  }

 private:
  static constexpr auto nextScene = "stage20_4";

  void OnCreate() override {
    StageAction::OnCreate();
    Start(EntryFade(Curtain::SwitchOff));
  }

  void SetUp() override {
    OnOpen(obj_door1, &Stage20Action3::OnTapDoor1);
    OnOpen(obj_door2, &Stage20Action3::OnTapDoor2);
    // The scissors have three uses, told apart by the name of the target: obj_saru brings the game
    // over, obj_tazan yields the ivy and obj_tazan3 gets the haircut. The wild man's steps keep
    // their order because each one puts up the figure that the next one needs: scissors on
    // obj_tazan, suit on obj_tazan2, scissors on obj_tazan3.
    OnUse(Const::TAG_Scissors, "obj_saru", &Stage20Action3::OnUseHasamiToSaru);
    OnUse(Const::TAG_Scissors, "obj_tazan", &Stage20Action3::OnUseHasamiToTazan);
    OnUse(Const::TAG_Suit, "obj_tazan2", &Stage20Action3::OnUseSuit);
    OnUse(Const::TAG_Scissors, "obj_tazan3", &Stage20Action3::OnUseHasamiToTazan2);
  }

  void OnStart() override { Carry(Const::TAG_Scissors); }

  void OnTapSuit() {
    PickUp(obj_suit, Const::TAG_Suit);
    obj_suit2->Show();
  }

  void OnTapDoor1() {
    // obj_soumu is never hidden again in this class, so opening this door has an effect only the
    // first time.
    if (obj_soumu->IsShown()) return;
    PlaySE(SEConst::s_ex);
    obj_soumu->Show();
  }

  void OnTapDoor2() {
    // The mask blocks nothing here, and the door must not lead out from under the game over.
    if (!obj_saru2->IsShown()) HandOver(nextScene);
  }

  void OnUseHasamiToSaru() {
    // Showing obj_saru2 also serves as the mark that the game over has begun; OnTapDoor2 checks it
    // before leaving the room.
    Swap(obj_saru, obj_saru2);
    Caught(21, SEConst::s_saru);
  }

  void OnUseHasamiToTazan() {
    Mask();
    PlaySE(SEConst::s_oh);
    Swap(obj_tazan, obj_tazan2);
    // The ivy won here is the item that Stage20Action4 carries in and needs at its window.
    ShowPopup(Const::TAG_Ivy);
  }

  // Place names the new figure before the old one, the reverse of Swap: obj_tazan3 takes the place
  // of obj_tazan2.
  void OnUseSuit() { Place(Const::TAG_Suit, obj_tazan3, obj_tazan2); }

  void OnUseHasamiToTazan2() {
    Mask();
    PlaySE(SEConst::s_scissors);
    Swap(obj_tazan3, obj_tazan4);
    Start(doTazan());
  }

  // Sends the man out and frees the exit. The move is awaited, so he is hidden only on arrival;
  // after that the door is opened by code and made tappable, and opening it leads through
  // OnTapDoor2 to the next scene.
  Routine doTazan() {
    co_await Seconds(1);
    Swap(obj_tazan4, obj_tazan5);
    co_await MoveY(obj_tazan5, target_tazan, 1);
    obj_tazan5->Hide();
    obj_door2->Require<UnlockedDoorAction>().OnTapDoor();
    SetTappable(obj_door2, true);
  }

  Ref<Object> obj_door1;
  Ref<Object> obj_door2;
  Ref<Object> obj_soumu;
  Ref<Object> obj_saru;
  Ref<Object> obj_saru2;
  Ref<Object> obj_suit;
  Ref<Object> obj_suit2;
  Ref<Object> obj_tazan;
  Ref<Object> obj_tazan2;
  Ref<Object> obj_tazan3;
  Ref<Object> obj_tazan4;
  Ref<Object> obj_tazan5;
  Ref<Object> target_tazan;
};

// The treetop room: the door is a trap, and the way out is down the vine.
class Stage20Action4 : public StageAction {
 public:
  // Of the rooms, only this one passes clear settings to StageAction, because the stage is cleared
  // here; the others hand over to another scene or end in a game over.
  Stage20Action4() : StageAction({.stage = 20, .clearId = 16, .delay = 1}) {}

  static void Describe(Schema<Stage20Action4>& is) {
    is.Base<StageAction>();
    is.Field("obj_door", &Stage20Action4::obj_door);
    is.Field("obj_window", &Stage20Action4::obj_window);
    is.Field("obj_otu", &Stage20Action4::obj_otu);
    is.Field("obj_ivy_set", &Stage20Action4::obj_ivy_set);
    is.Field("player", &Stage20Action4::player);
  }

 private:
  void OnCreate() override {
    StageAction::OnCreate();
    Start(Enter());
  }

  Routine Enter() {
    // With LeaveOn the routine itself has to lift the mask, which it does one second after the
    // fade. The earlier rooms start EntryFade with SwitchOff and have no such step.
    co_await EntryFade(Curtain::LeaveOn);
    co_await Seconds(1);
    Unmask();
  }

  void SetUp() override {
    OnOpen(obj_door, &Stage20Action4::OnTapDoorAction);
    // The ivy works on the window only while the window is open, so the player has to open it
    // first.
    OnUse(Const::TAG_Ivy, "obj_window", &Stage20Action4::OnUseIvy).When([this] {
      return obj_window->Require<WindowAction>().IsOpen();
    });
  }

  void OnStart() override {
    // The scissors stay with the player although no use for them is set up in this room.
    Carry(Const::TAG_Scissors);
    Carry(Const::TAG_Ivy);
  }

  void OnTapDoorAction() {
    obj_otu->Show();
    Caught(kCaughtByColleague);
  }

  void OnUseIvy() {
    Spend(Const::TAG_Ivy, SEConst::s_nawa);
    obj_ivy_set->Show();
    PlayClip(player);
    // The clip is not awaited, so clearing starts while the player is still climbing down. This
    // class does not override OnClear, so unlike in the lobby the inherited one runs.
    OnClear();
  }

  Ref<Object> obj_window;
  Ref<Object> obj_otu;
  Ref<Object> obj_ivy_set;
  Ref<Object> player;
};

}  // namespace

void RegisterStage20(ComponentRegistry& registry) {
  registry.Add<Stage20Action>();
  registry.Add<Stage20Action2>();
  registry.Add<Stage20Action2ng>();
  registry.Add<Stage20Action3>();
  registry.Add<Stage20Action4>();
}

}  // namespace nocturo

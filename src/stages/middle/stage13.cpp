/*
 * Sets up a ball game in which the glove goes to the boss first and the ball second. Giving either
 * item to the slugger loses, each with its own game over. The ball on the gloved boss plays a clip
 * that drives its sounds and the opening of the door through a separate component, while the
 * stage's own timer then makes the door tappable. There is no key here: opening the door is bound
 * straight to clearing the stage.
 */
#include "stages/stage_action.h"

namespace nocturo {
namespace {

constexpr int kFieldingPractice = 13;
constexpr int kLineDrive = 14;
constexpr float kGameSeconds = 7.5f;

// What the ball game's clip calls: its sounds, and the door for the stretcher.
class ST13AnimEvent : public Component {
 public:
  static void Describe(Schema<ST13AnimEvent>& is) {
    is.Field("obj_door", &ST13AnimEvent::obj_door);
    is.Handler("SEEvent1", &ST13AnimEvent::SEEvent1);
    is.Handler("SEEvent2", &ST13AnimEvent::SEEvent2);
    is.Handler("SEEvent3", &ST13AnimEvent::SEEvent3);
    is.Handler("OpenEvent", &ST13AnimEvent::OpenEvent);
  }

 private:
  void SEEvent1() { PlaySE(SEConst::s_flash); }
  void SEEvent2() { PlaySE(SEConst::s_damage); }
  void SEEvent3() { PlaySE(SEConst::s_siren); }
  // Opens the door by calling its tap method from the clip, as if it had been tapped. The door
  // object must therefore carry an UnlockedDoorAction.
  void OpenEvent() { obj_door->Require<UnlockedDoorAction>().OnTapDoor(); }

  Ref<Object> obj_door;
};

// The ball club: with glove and ball the boss pitches to the slugger, and the stretcher leaves the door open.
class Stage13Action : public StageAction {
 public:
  Stage13Action() : StageAction({.stage = 13, .clearId = 11}) {}

  static void Describe(Schema<Stage13Action>& is) {
    is.Base<StageAction>();
    HasDrink(is);
    is.Field("obj_boss", &Stage13Action::obj_boss);
    is.Field("obj_boss_set", &Stage13Action::obj_boss_set);
    is.Field("obj_locker1", &Stage13Action::obj_locker1);
    is.Field("obj_locker2", &Stage13Action::obj_locker2);
    is.Field("obj_shelf", &Stage13Action::obj_shelf);
    is.Field("obj_ball", &Stage13Action::obj_ball);
    is.Field("obj_glove", &Stage13Action::obj_glove);
    is.Field("obj_otu", &Stage13Action::obj_otu);
    is.Field("obj_door", &Stage13Action::obj_door);
    is.Field("obj_pelgar", &Stage13Action::obj_pelgar);
    is.Field("obj_anim", &Stage13Action::obj_anim);
    is.Field("ani_challenge", &Stage13Action::ani_challenge);
    is.Handler("OnTapBall", &Stage13Action::OnTapBall);
    is.Handler("OnTapGlove", &Stage13Action::OnTapGlove);
    is.Handler("OnTapBoss", &Stage13Action::OnTapBoss);
  }

 private:
  void SetUp() override {
    PutIn(obj_locker1, obj_glove, Const::TAG_Glove);
    PutIn(obj_locker2, obj_otu);
    // Takes the place of the ExitByKey call that stages with a key make in SetUp.
    OnOpen(obj_door, &Stage13Action::OnClear);
    OnUse(Const::TAG_Ball, "obj_pelgar", &Stage13Action::OnUseBall2Pelgar);
    OnUse(Const::TAG_Glove, "obj_pelgar", &Stage13Action::OnUseGlove2Pelgar);
    // Targets the boss with the glove on, who is put there by OnUseGlove2Boss. The ball therefore
    // has to wait for the glove.
    OnUse(Const::TAG_Ball, "obj_boss_set", &Stage13Action::OnUseBall2Boss);
    OnUse(Const::TAG_Glove, "obj_boss", &Stage13Action::OnUseGlove2Boss);
  }

  void OnTapBall() { PickUp(obj_ball, Const::TAG_Ball); }
  void OnTapGlove() { PickUp(obj_glove, Const::TAG_Glove); }
  void OnTapBoss() { CaughtByBoss(obj_boss, ConstImage::c08_boss); }

  void OnUseBall2Pelgar() { ChallengeSlugger(Const::TAG_Ball, kLineDrive); }
  void OnUseGlove2Pelgar() { ChallengeSlugger(Const::TAG_Glove, kFieldingPractice); }
  void OnUseGlove2Boss() { Place(Const::TAG_Glove, obj_boss_set, obj_boss); }

  // The common losing end for both items. The ball passes 14 and the glove 13, so the caller
  // chooses which game over is shown.
  void ChallengeSlugger(const std::string& tag, int gameOverId) {
    Spend(tag);
    Swap(obj_pelgar, ani_challenge);
    Caught(gameOverId);
  }

  void OnUseBall2Boss() {
    Spend(Const::TAG_Ball);
    // Both still figures go before the clip starts, otherwise they would stand beside their moving
    // selves.
    obj_boss_set->Hide();
    obj_pelgar->Hide();
    PlayClip(obj_anim);
    // Runs 7.5 seconds after the clip is started, without asking whether the clip is done, so
    // kGameSeconds has to follow any change in its length. Up to here the door has not been made
    // tappable by this class.
    After(kGameSeconds, [this] {
      SetTappable(obj_door, true);
      // Changes the figure put in obj_locker2 during SetUp, so a later look in there meets the new
      // picture.
      SetCharaPicture(obj_otu, ConstImage::c47_otsu2);
      Unmask();
    });
  }

  Ref<Object> obj_boss, obj_boss_set;
  Ref<Object> obj_locker1, obj_locker2, obj_shelf;
  Ref<Object> obj_ball;
  Ref<Object> obj_glove;
  Ref<Object> obj_otu;
  Ref<Object> obj_pelgar;
  Ref<Object> obj_anim;
  Ref<Object> ani_challenge;
};

}  // namespace

void RegisterStage13(ComponentRegistry& registry) {
  registry.Add<Stage13Action>();
  registry.Add<ST13AnimEvent>();
}

}  // namespace nocturo

/*
 * Binds each item and drop target to a method in SetUp; the method spends the item, swaps pictures
 * and, for the longer scenes, starts a routine that waits out the motion. Losing branches end in
 * Caught or GameOverAfter, while the ones that let play go on end in Unmask. The hat's branch is
 * shared between two components: the stage plays the clip and runs its own timer, and the clip's
 * events, taken by the other component, make the sounds and show the key.
 */
#include "stages/stage_action.h"

namespace nocturo {
namespace {

constexpr int kChimpInToilet = 36;
constexpr int kChimpCrowned = 37;
// Has to fit the clip on anim18. The stage only counts this time and does not listen to the clip,
// so with a longer clip finishAnim would change the poster and lift the mask in mid-dance.
constexpr float kDanceSeconds = 13.5f;

// What the dance's clip calls: its sounds, and the key that the dancer leaves behind.
class ST28AnimEvent : public Component {
 public:
  static void Describe(Schema<ST28AnimEvent>& is) {
    is.Field("obj_key", &ST28AnimEvent::obj_key);
    is.Handler("AnimEventDanceFinish", &ST28AnimEvent::AnimEventDanceFinish);
    is.Handler("AnimEventSECymbals", &ST28AnimEvent::AnimEventSECymbals);
    is.Handler("AnimEventStopSE", &ST28AnimEvent::AnimEventStopSE);
  }

 private:
  // Nothing in Stage28Action shows the key. It appears when the clip reaches this event, so a
  // replaced clip must still carry it.
  void AnimEventDanceFinish() { obj_key->Show(); }
  void AnimEventSECymbals() { PlaySE(SEConst::s_cymbals); }
  void AnimEventStopSE() { SoundControl::Instance().StopSE(); }

  Ref<Object> obj_key;
};

// The party act: a bad banana gets the trainer off the box with the hat, and in the hat the chimpanzee dances.
class Stage28Action : public StageAction {
 public:
  Stage28Action() : StageAction({.stage = 28, .clearId = 24}) {}

  static void Describe(Schema<Stage28Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    HasDrink(is);
    is.Field("obj_boss", &Stage28Action::obj_boss);
    is.Field("obj_box3", &Stage28Action::obj_box3);
    is.Field("obj_poster", &Stage28Action::obj_poster);
    is.Field("obj_locker", &Stage28Action::obj_locker);
    is.Field("obj_monkeySet", &Stage28Action::obj_monkeySet);
    is.Field("obj_banana", &Stage28Action::obj_banana);
    is.Field("obj_hat", &Stage28Action::obj_hat);
    is.Field("obj_toilet", &Stage28Action::obj_toilet);
    is.Field("obj_tobolin", &Stage28Action::obj_tobolin);
    is.Field("obj_tobolin2", &Stage28Action::obj_tobolin2);
    is.Field("target_tobolin", &Stage28Action::target_tobolin);
    is.Field("obj_tobolin3", &Stage28Action::obj_tobolin3);
    is.Field("obj_sarumaster", &Stage28Action::obj_sarumaster);
    is.Field("obj_sarumaster2", &Stage28Action::obj_sarumaster2);
    is.Field("target_sarumaster", &Stage28Action::target_sarumaster);
    is.Field("anim18", &Stage28Action::anim18);
    is.Handler("OnTapBanana", &Stage28Action::OnTapBanana);
    is.Handler("OnTapMonkeySet", &Stage28Action::OnTapMonkeySet);
    is.Handler("OnTapHat", &Stage28Action::OnTapHat);
    is.Handler("OnTapBoss", &Stage28Action::OnTapBoss);
    is.Handler("OnUseMonkeySet", &Stage28Action::OnUseMonkeySet);
    is.Handler("OnUseBanana1", &Stage28Action::OnUseBanana1);
    is.Handler("OnUseBanana2", &Stage28Action::OnUseBanana2);
    is.Handler("OnUseHat", &Stage28Action::OnUseHat);
  }

 private:
  void SetUp() override {
    ExitByKey();
    PutIn(obj_locker, obj_monkeySet, Const::TAG_MonkeySet);
    OnUse(Const::TAG_MonkeySet, "obj_tobolinu", &Stage28Action::OnUseMonkeySet);
    // The banana is bound twice and the target decides: here it leads to a game over, on
    // obj_sarumaster to the box. Targets are plain strings, so the compiler does not catch a
    // misspelt one.
    OnUse(Const::TAG_Banana, "obj_tobolinu", &Stage28Action::OnUseBanana1);
    OnUse(Const::TAG_Banana, "obj_sarumaster", &Stage28Action::OnUseBanana2);
    OnUse(Const::TAG_Hat, "obj_tobolinu", &Stage28Action::OnUseHat);
  }

  void OnTapBanana() { PickUp(obj_banana, Const::TAG_Banana); }
  void OnTapMonkeySet() { PickUp(obj_monkeySet, Const::TAG_MonkeySet); }
  void OnTapHat() { PickUp(obj_hat, Const::TAG_Hat); }
  void OnTapBoss() { CaughtByBoss(obj_boss, ConstImage::c02_boss); }

  void OnUseMonkeySet() {
    Spend(Const::TAG_MonkeySet);
    Swap(obj_tobolin, obj_tobolin3);
    Caught(kChimpCrowned, SEConst::s_saru);
  }

  void OnUseBanana1() {
    Spend(Const::TAG_Banana, SEConst::s_hungry);
    Swap(obj_tobolin, obj_tobolin2);
    Start(doBanana1());
  }

  // The waits add up to about four seconds: 1 still, 1 moving, 1 still, and 1 more handed to
  // GameOverAfter. Play does not resume on this branch, hence no Unmask.
  Routine doBanana1() {
    co_await Seconds(1);
    co_await MoveY(obj_tobolin2, target_tobolin, 1);
    co_await Seconds(1);
    ShutInToilet(obj_tobolin2);
    GameOverAfter(1, kChimpInToilet);
  }

  void OnUseBanana2() {
    Spend(Const::TAG_Banana, SEConst::s_hungry);
    Swap(obj_sarumaster, obj_sarumaster2);
    Start(doBanana2());
  }

  Routine doBanana2() {
    co_await Seconds(1);
    co_await Move(obj_sarumaster2, target_sarumaster, 1);
    co_await Seconds(1);
    ShutInToilet(obj_sarumaster2);
    // The box becomes tappable only after obj_sarumaster2 has moved away and been hidden, about
    // three seconds after the banana was used.
    SetTappable(obj_box3, true);
    Unmask();
  }

  void ShutInToilet(Ref<Object> sufferer) {
    sufferer->Hide();
    SetObjectPicture(obj_toilet, ConstImage::m196_toilet2);
  }

  void OnUseHat() {
    // The music stays off until the last line of finishAnim, so an early exit added between the
    // two would leave the stage without it.
    StopMusic();
    Spend(Const::TAG_Hat, SEConst::s_vortand);
    obj_tobolin->Hide();
    obj_box3->Hide();
    obj_sarumaster->Hide();
    PlayClip(anim18);
    Start(finishAnim());
  }

  Routine finishAnim() {
    co_await Seconds(kDanceSeconds);
    SetObjectPicture(obj_poster, ConstImage::m193_posta_plovik2);
    Unmask();
    // The mask is already lifted during this pause: play is open again at 13.5 seconds, the music
    // returns at about 15.5.
    co_await Seconds(2);
    PlayStageMusic();
  }

  Ref<Object> obj_boss;
  Ref<Object> obj_box3, obj_poster, obj_locker, obj_toilet;
  Ref<Object> obj_monkeySet, obj_banana, obj_hat;
  Ref<Object> obj_tobolin, obj_tobolin2, obj_tobolin3, target_tobolin;
  Ref<Object> obj_sarumaster, obj_sarumaster2, target_sarumaster;
  Ref<Object> anim18;
};

}  // namespace

void RegisterStage28(ComponentRegistry& registry) {
  registry.Add<Stage28Action>();
  registry.Add<ST28AnimEvent>();
}

}  // namespace nocturo

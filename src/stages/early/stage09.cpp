/*
 * Leads the player through seating the boss, dressing him and watching a timed scene that reveals
 * the key. The boss is himself picked up and placed, and glasses and wig are merged into one set
 * by a check on each frame. Using that set on the seated boss starts doAnim, which hands over to
 * doAnimNext for the impact. The megaphone is the losing route.
 */
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The boss, seated on the stage and dressed as the thunder god, gets a washtub on his head and drops the key.
class Stage9Action : public StageAction {
 public:
  Stage9Action() : StageAction({.stage = 9, .clearId = 28}) {}

  static void Describe(Schema<Stage9Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    HasDrink(is);
    is.Field("obj_boss", &Stage9Action::obj_boss);
    is.Field("obj_boss_set", &Stage9Action::obj_boss_set);
    is.Field("obj_glass", &Stage9Action::obj_glass);
    is.Field("obj_megaphone", &Stage9Action::obj_megaphone);
    is.Field("obj_kaminari_wig", &Stage9Action::obj_kaminari_wig);
    is.Field("obj_mane", &Stage9Action::obj_mane);
    is.Field("obj_locker", &Stage9Action::obj_locker);
    is.Field("obj_shelf", &Stage9Action::obj_shelf);
    is.Field("ani_boss", &Stage9Action::ani_boss);
    is.Field("ani_boss2", &Stage9Action::ani_boss2);
    is.Field("ani_boss3", &Stage9Action::ani_boss3);
    is.Field("ani_tarai", &Stage9Action::ani_tarai);
    is.Field("ani_tarai2", &Stage9Action::ani_tarai2);
    is.Field("ani_target_tarai", &Stage9Action::ani_target_tarai);
    is.Handler("OnTapBoss", &Stage9Action::OnTapBoss);
    is.Handler("OnTapGlass", &Stage9Action::OnTapGlass);
    is.Handler("OnTapMegaphone", &Stage9Action::OnTapMegaphone);
    is.Handler("OnTapWig", &Stage9Action::OnTapWig);
  }

 private:
  void SetUp() override {
    PutIn(obj_locker, obj_kaminari_wig, Const::TAG_KaminariWig);
    // This object goes into the same locker as the wig but without a tag, and no handler here
    // picks it up.
    PutIn(obj_locker, obj_mane);
    ExitByKey();
    OnUse(Const::TAG_Megaphone, "obj_chou", &Stage9Action::OnUseMegaPhone);
    // The target is the object that OnUseBoss places, so seating the boss comes before dressing
    // him.
    OnUse(Const::TAG_KaminariSet, "obj_boss_set", &Stage9Action::OnUseKaminari);
    OnUse(Const::TAG_Boss19, "obj_benchi", &Stage9Action::OnUseBoss);
  }

  void OnFrame() override { checkKaminariSet(); }
  void checkKaminariSet() { Combine({Const::TAG_BlackRimGlass, Const::TAG_KaminariWig}, Const::TAG_KaminariSet); }

  void OnTapBoss() { PickUp(obj_boss, Const::TAG_Boss19); }
  void OnTapGlass() { PickUp(obj_glass, Const::TAG_BlackRimGlass); }
  void OnTapMegaphone() { PickUp(obj_megaphone, Const::TAG_Megaphone); }
  void OnTapWig() { PickUp(obj_kaminari_wig, Const::TAG_KaminariWig); }
  void OnUseBoss() { Place(Const::TAG_Boss19, obj_boss_set); }

  // The target "obj_chou" has no field in this class, so the handler takes the drop to reach the
  // object whose clip it plays.
  void OnUseMegaPhone(const Drop& drop) {
    Spend(Const::TAG_Megaphone);
    PlayClip(&drop.target);
    Caught(9);
  }

  void OnUseKaminari() {
    Spend(Const::TAG_KaminariSet);
    Start(doAnim());
  }

  // The scene runs for about 2.5 seconds: 2 of waiting, 0.3 for the fall and 0.2 after the impact.
  // Unmask stays last, so input returns once the key is visible.
  Routine doAnim() {
    Swap(obj_boss_set, ani_boss);
    co_await Seconds(2);
    ani_tarai->Show();
    co_await MoveY(ani_tarai, ani_target_tarai, 0.3f);
    co_await doAnimNext();
    Unmask();
  }

  // Starts when the fall has ended, so s_tarai sounds on landing. The boss passes through three
  // objects, and each Swap must name the one now on show first. After the wait there are no more
  // pauses, so the last swaps, the key and both sounds come in the same step.
  Routine doAnimNext() {
    Swap(ani_boss, ani_boss2);
    PlaySE(SEConst::s_tarai);
    co_await Seconds(0.2f);
    Swap(ani_boss2, ani_boss3);
    PlaySE(SEConst::s_boss);
    Swap(ani_tarai, ani_tarai2);
    obj_key->Show();
    PlaySE(SEConst::s_warai);
  }

  Ref<Object> obj_boss;
  Ref<Object> obj_boss_set;
  Ref<Object> obj_glass;
  Ref<Object> obj_megaphone;
  Ref<Object> obj_kaminari_wig;
  Ref<Object> obj_mane;
  Ref<Object> obj_locker;
  Ref<Object> obj_shelf;
  Ref<Object> ani_boss;
  Ref<Object> ani_boss2;
  Ref<Object> ani_boss3;
  Ref<Object> ani_tarai;
  Ref<Object> ani_tarai2;
  Ref<Object> ani_target_tarai;
};

}  // namespace

void RegisterStage9(ComponentRegistry& registry) { registry.Add<Stage9Action>(); }

}  // namespace nocturo

/*
 * Runs a stage in which items are picked up by tap and spent by dropping them on people, with
 * SetUp tying each item tag and target name to a handler. The camera drop clears the first scene
 * and shows the next, where three drops each quiet one zombie and end in checkZombState. The third
 * success brings down the makeup set, which is spent on either of two people: on obj_kantoku3 it
 * wakes the zombies and loses, on obj_boss it yields the item that finally produces the key.
 * Progress with the zombies is read from which pictures are shown, not from separate flags.
 */
#include <algorithm>
#include <array>

#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The film set: once the three zombies are quiet, the boss can be made up as a fourth and set on the colleague.
class Stage21Action : public StageAction {
 public:
  Stage21Action() : StageAction({.stage = 21, .clearId = 17}) {}

  static void Describe(Schema<Stage21Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    is.Field("obj_otu", &Stage21Action::obj_otu);
    is.Field("obj_otu2", &Stage21Action::obj_otu2);
    is.Field("obj_camera", &Stage21Action::obj_camera);
    is.Field("obj_water", &Stage21Action::obj_water);
    is.Field("obj_pipe", &Stage21Action::obj_pipe);
    is.Field("obj_makeset", &Stage21Action::obj_makeset);
    is.Field("obj_boss", &Stage21Action::obj_boss);
    is.Field("obj_kantoku1", &Stage21Action::obj_kantoku1);
    is.Field("obj_kantoku2", &Stage21Action::obj_kantoku2);
    is.Field("obj_kantoku3", &Stage21Action::obj_kantoku3);
    is.Field("target_kantoku", &Stage21Action::target_kantoku);
    is.Field("objs_state1", &Stage21Action::objs_state1);
    is.Field("obj_actress", &Stage21Action::obj_actress);
    is.Field("obj_actress2", &Stage21Action::obj_actress2);
    is.Field("target_makeset", &Stage21Action::target_makeset);
    is.Field("obj_anim", &Stage21Action::obj_anim);
    is.Field("zomb_a", &Stage21Action::zomb_a);
    is.Field("zomb_b", &Stage21Action::zomb_b);
    is.Field("zomb_c", &Stage21Action::zomb_c);
    is.Handler("OnTapOtu", &Stage21Action::OnTapOtu);
    is.Handler("OnTapCamera", &Stage21Action::OnTapCamera);
    is.Handler("OnTapBoss", &Stage21Action::OnTapBoss);
    is.Handler("OnTapWater", &Stage21Action::OnTapWater);
    is.Handler("OnTapPipe", &Stage21Action::OnTapPipe);
    is.Handler("OnTapMakeset", &Stage21Action::OnTapMakeset);
  }

 private:
  using Zombie = std::vector<Ref<Object>>;
  // Positions in a Zombie vector as well as states, so the scene must list the awake picture first
  // and the quiet one second. The vectors are read with plain [], which does no range check, so
  // each needs at least two entries.
  enum ZombieState { kAwake, kQuiet };

  void SetUp() override {
    ExitByKey();
    // Drop targets are given as names, not through fields, and some, such as obj_kantoku and
    // obj_zomb_a1, have no field here, so these strings must stay in step with the scene.
    OnUse(Const::TAG_Camera, "obj_kantoku", &Stage21Action::OnUseCamera);
    OnUse(Const::TAG_EyeMask, "obj_zomb_a1", &Stage21Action::OnUseMask);
    OnUse(Const::TAG_Pipe, "obj_zomb_b1", &Stage21Action::OnUsePipe);
    OnUse(Const::TAG_WaterPet, "obj_zomb_c1", &Stage21Action::OnUseWater);
    OnUse(Const::TAG_Makeset, "obj_kantoku3", &Stage21Action::OnUseMakeToKantoku);
    OnUse(Const::TAG_Makeset, "obj_boss", &Stage21Action::OnUseMakeToBoss);
    OnUse(Const::TAG_BossZomb, "obj_otu2", &Stage21Action::OnUseBossZomb);
  }

  void OnTapCamera() { PickUp(obj_camera, Const::TAG_Camera); }
  void OnTapWater() { PickUp(obj_water, Const::TAG_WaterPet); }
  void OnTapPipe() { PickUp(obj_pipe, Const::TAG_Pipe); }
  void OnTapMakeset() { PickUp(obj_makeset, Const::TAG_Makeset); }

  void OnTapBoss() {
    // std::exchange returns the old flag and sets it in one step: the first tap reads false and
    // goes on, every later tap reads true and leaves, so the eye mask is gained only once.
    if (std::exchange(hasItemMask, true)) return;
    SetCharaPicture(obj_boss, ConstImage::c37_boss37);
    Gain(Const::TAG_EyeMask);
  }

  void OnTapOtu() {
    SetCharaPicture(obj_otu, ConstImage::c46_otsu1);
    Caught(3);
  }

  Routine OnUseCamera() {
    Spend(Const::TAG_Camera);
    Swap(obj_kantoku1, obj_kantoku2);
    // The swap has to come before this move, since it is obj_kantoku2 that walks. The co_await
    // holds back the lines below until the 1 second delay and the 0.5 second move are over, so the
    // scene changes about 1.5 seconds after the swap.
    co_await MoveX(obj_kantoku2, target_kantoku, 0.5f).Delay(1);
    for (const Ref<Object>& person : {obj_kantoku2, obj_otu, obj_actress}) person->Hide();
    objs_state1->Show();
    Unmask();
  }

  void OnUseMask() { Quieten(zomb_a, Const::TAG_EyeMask, SEConst::s_ibiki); }
  void OnUsePipe() { Quieten(zomb_b, Const::TAG_Pipe, SEConst::s_crush); }
  void OnUseWater() { Quieten(zomb_c, Const::TAG_WaterPet, SEConst::s_hungry); }

  // Returns copies of the three vectors, so replacing an entry in the result would not change the
  // fields. The callers use it just to show, hide or test the objects.
  std::array<Zombie, 3> Zombies() const { return {zomb_a, zomb_b, zomb_c}; }

  void Quieten(const Zombie& zombie, const std::string& tag, const char* sound) {
    // Place comes before the check because the check asks whether the quiet picture, which Place
    // has just put up, is shown.
    Place(tag, zombie[kQuiet], zombie[kAwake], sound);
    checkZombState();
  }

  void checkZombState() {
    // The zombies can be quieted in any order: after two of them the remaining one still fails the
    // test and nothing happens, and the third lets the code through.
    if (!std::ranges::all_of(Zombies(), [](const Zombie& zombie) { return zombie[kQuiet]->IsShown(); })) return;
    // The mask is lifted only in the completion callback, so the set cannot be tapped while it is
    // still dropping.
    Mask();
    obj_makeset->Show();
    MoveY(obj_makeset, target_makeset, 0.5f).Delay(1).OnStart([] { PlaySE(SEConst::s_tarai_fall); }).OnComplete([this] {
      Unmask();
    });
  }

  void OnUseMakeToKantoku() {
    Spend(Const::TAG_Makeset);
    PlayClip(obj_kantoku3);
    Start(doZomb());
  }

  // The 1 second wait lets the clip begun in OnUseMakeToKantoku play before the zombies change.
  // Swap gets the quiet picture first, the reverse of what Quieten did, so all three are awake
  // again when Caught runs.
  Routine doZomb() {
    co_await Seconds(1);
    for (const Zombie& zombie : Zombies()) Swap(zombie[kQuiet], zombie[kAwake]);
    Caught(23);
  }

  // The boss leaves the scene and comes back as an item, TAG_BossZomb, whose drop target is
  // obj_otu2.
  void OnUseMakeToBoss() {
    Spend(Const::TAG_Makeset, SEConst::s_put);
    obj_boss->Hide();
    ShowPopup(Const::TAG_BossZomb);
    for (const Zombie& zombie : Zombies()) zombie[kQuiet]->Hide();
    obj_actress2->Hide();
    Unmask();
  }

  void OnUseBossZomb() {
    Spend(Const::TAG_BossZomb);
    obj_otu2->Hide();
    PlayFrames(obj_anim);
    // Both sounds are timed from the start of the frames, at 1.7 and 5.3 seconds, and the key
    // follows at 6. These are separate timers, so a change to the length of the animation means
    // changing all three.
    PlaySEAfter(1.7f, SEConst::s_zombie);
    PlaySEAfter(5.3f, SEConst::s_pon);
    After(6, [this] {
      obj_key->Show();
      PlaySE(SEConst::s_keydrop);
      Unmask();
    });
  }

  Ref<Object> obj_otu;
  Ref<Object> obj_otu2;
  Ref<Object> obj_camera;
  Ref<Object> obj_water;
  Ref<Object> obj_pipe;
  Ref<Object> obj_makeset;
  Ref<Object> obj_boss;
  Ref<Object> obj_kantoku1;
  Ref<Object> obj_kantoku2;
  Ref<Object> obj_kantoku3;
  Ref<Object> target_kantoku;
  Ref<Object> objs_state1;
  Ref<Object> obj_actress;
  Ref<Object> obj_actress2;
  Ref<Object> target_makeset;
  Ref<Object> obj_anim;
  Zombie zomb_a;
  Zombie zomb_b;
  Zombie zomb_c;
  // Set by the first tap on the boss and not reset anywhere in this class.
  bool hasItemMask = false;
};

}  // namespace

void RegisterStage21(ComponentRegistry& registry) { registry.Add<Stage21Action>(); }

}  // namespace nocturo

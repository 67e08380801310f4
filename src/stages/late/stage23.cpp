/*
 * Hands out goggles and waits until three people wear them. A tap gains a pair, and a drop on the
 * boss, the client or obj_bon goes through Dress, which spends one pair, swaps the picture and has
 * checkVR look at all three. When all are goggled, startVR plays the walk and then shows the key.
 * A drop on obj_vrstage instead runs a sequence of frames that ends in Caught.
 */
#include <array>

#include "stages/stage_action.h"

namespace nocturo {
namespace {

// Sounds the footsteps of the virtual walk.
class ST23AnimEvent : public Component {
 public:
  static void Describe(Schema<ST23AnimEvent>& is) { is.Handler("SEEvent1", &ST23AnimEvent::SEEvent1); }

 private:
  void SEEvent1() { PlaySE(SEConst::s_ashioto); }
};

// Once the boss and both his guests wear goggles they wander off, and the boss drops the key.
class Stage23Action : public StageAction {
 public:
  Stage23Action() : StageAction({.stage = 23, .clearId = 19}) {}

  static void Describe(Schema<Stage23Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    HasDrink(is);
    is.Field("obj_boss", &Stage23Action::obj_boss);
    is.Field("obj_bossVR", &Stage23Action::obj_bossVR);
    is.Field("obj_client", &Stage23Action::obj_client);
    is.Field("obj_clientVR", &Stage23Action::obj_clientVR);
    is.Field("obj_bon", &Stage23Action::obj_bon);
    is.Field("obj_bonVR", &Stage23Action::obj_bonVR);
    is.Field("obj_hira", &Stage23Action::obj_hira);
    is.Field("obj_hira2", &Stage23Action::obj_hira2);
    is.Field("obj_goggle1", &Stage23Action::obj_goggle1);
    is.Field("obj_goggle2", &Stage23Action::obj_goggle2);
    is.Field("obj_goggle3", &Stage23Action::obj_goggle3);
    is.Field("obj_superdrink", &Stage23Action::obj_superdrink);
    is.Field("anim13", &Stage23Action::anim13);
    is.Field("anim14", &Stage23Action::anim14);
    is.Field("anim_boss1", &Stage23Action::anim_boss1);
    is.Field("anim_client", &Stage23Action::anim_client);
    is.Field("anim_bon1", &Stage23Action::anim_bon1);
    is.Handler("onTapSuperDrink", &Stage23Action::onTapSuperDrink);
    is.Handler("OnTapVR", &Stage23Action::OnTapVR);
    is.Handler("OnTapBoss", &Stage23Action::OnTapBoss);
  }

 private:
  void SetUp() override {
    ExitByKey();
    OnUse(Const::TAG_Superdrink, "obj_man", &Stage23Action::OnUseSuperDrink);
    OnUse(Const::TAG_VR, "obj_vrstage", &Stage23Action::OnUseVRStage);
    OnUse(Const::TAG_VR, "obj_boss", &Stage23Action::OnUseVRBoss);
    OnUse(Const::TAG_VR, "obj_client", &Stage23Action::OnUseVRClient);
    OnUse(Const::TAG_VR, "obj_bon", &Stage23Action::OnUseVRBon);
  }

  void onTapSuperDrink() { PickUp(obj_superdrink, Const::TAG_Superdrink); }

  void OnTapVR(int id) {
    const std::array goggles{obj_goggle1, obj_goggle2, obj_goggle3};
    // The ids 0, 1 and 2 hide the matching pair; any other value hides nothing, though an item is
    // still gained. std::ssize is signed, so the int id is compared without a signed and unsigned
    // mix.
    if (id >= 0 && id < std::ssize(goggles)) goggles[id]->Hide();
    Gain(Const::TAG_VR);
  }

  void OnTapBoss() {
    // Puts the plain picture back first, so that obj_boss is the one on show for CaughtByBoss even
    // if he was already wearing goggles.
    Swap(obj_bossVR, obj_boss);
    CaughtByBoss(obj_boss, ConstImage::c14_boss);
  }

  void OnUseSuperDrink() { Place(Const::TAG_Superdrink, obj_hira2, obj_hira, SEConst::s_kaifuku); }
  void OnUseVRBoss() { Dress(obj_boss, obj_bossVR); }
  void OnUseVRClient() { Dress(obj_client, obj_clientVR); }
  void OnUseVRBon() { Dress(obj_bon, obj_bonVR); }

  // All goggles share one tag, and the others stay in the bar.
  void SpendOneGoggle() {
    PlaySE(SEConst::s_put);
    itemManager->deleteItemOnce(Const::TAG_VR);
  }

  void Dress(Ref<Object> plain, Ref<Object> goggled) {
    SpendOneGoggle();
    Swap(plain, goggled);
    // Has to follow the swap, since it reads the goggled picture that Swap has just shown.
    checkVR();
  }

  void checkVR() {
    // Passes on the third drop, whatever the order: with the boss and the client done and obj_bon
    // still plain, nothing starts.
    if (obj_bossVR->IsShown() && obj_clientVR->IsShown() && obj_bonVR->IsShown()) Start(startVR());
  }

  Routine startVR() {
    // Masked before the first wait, so that a tap on the boss cannot take his goggles off in the
    // second before the figures are swapped.
    Mask();
    co_await Seconds(1);
    Swap(obj_bossVR, anim_boss1);
    Swap(obj_clientVR, anim_client);
    Swap(obj_bonVR, anim_bon1);
    PlayClip(anim13);
    // With the first wait, the key comes 1 + 6.5 = 7.5 seconds after the last drop. The wait is
    // not tied to the clip, so a change to the length of anim13 needs a new value here.
    co_await Seconds(6.5f);
    Unmask();
    obj_key->Show();
    PlaySE(SEConst::s_keydrop);
  }

  // The player tries the goggles himself.
  void OnUseVRStage() {
    // No Unmask follows on this path, as doAnim14 ends in Caught.
    Mask();
    SpendOneGoggle();
    Start(doAnim14());
  }

  Routine doAnim14() {
    // front() needs anim14 to hold at least one frame. The first is shown without a wait and the
    // loop swaps in the rest at half-second steps, so five frames would reach Caught after 4 x 0.5
    // = 2 seconds.
    anim14.front()->Show();
    for (std::size_t frame = 1; frame < anim14.size(); ++frame) {
      co_await Seconds(0.5f);
      Swap(anim14[frame - 1], anim14[frame]);
    }
    Caught(25, SEConst::s_boyon);
  }

  Ref<Object> obj_boss, obj_bossVR;
  Ref<Object> obj_client, obj_clientVR;
  Ref<Object> obj_bon, obj_bonVR;
  Ref<Object> obj_hira, obj_hira2;
  Ref<Object> obj_goggle1, obj_goggle2, obj_goggle3;
  Ref<Object> obj_superdrink;
  Ref<Object> anim13, anim_boss1, anim_client, anim_bon1;
  std::vector<Ref<Object>> anim14;
};

}  // namespace

void RegisterStage23(ComponentRegistry& registry) {
  // The anonymous namespace keeps both types local to this source, so it is through this function
  // that the registry learns of them. The footstep component needs its own entry, as the stage
  // class does not create it.
  registry.Add<Stage23Action>();
  registry.Add<ST23AnimEvent>();
}

}  // namespace nocturo

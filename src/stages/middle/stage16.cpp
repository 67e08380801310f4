/*
 * Runs a chain of trades in which each item dropped on a person yields the next one. Donuts from
 * the sink go to a colleague and bring out the secret, the secret replaces obj_boss with
 * obj_boss2, and the form dropped on obj_boss2 comes back as a stamped one. Opening the door shows
 * obj_soumu, who takes the stamped form and clears the stage. The unstamped form ends the game
 * with anyone but obj_boss2. Progress is kept in which objects are shown and which items are held,
 * with no flags.
 */
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// A leave request: donuts buy the boss's secret, the secret buys his stamp, and general affairs does the rest.
class Stage16Action : public StageAction {
 public:
  Stage16Action() : StageAction({.stage = 16, .clearId = 12, .delay = 1}) {}

  static void Describe(Schema<Stage16Action>& is) {
    is.Base<StageAction>();
    HasDrink(is);
    is.Field("obj_door", &Stage16Action::obj_door);
    is.Field("obj_locker", &Stage16Action::obj_locker);
    is.Field("obj_sink", &Stage16Action::obj_sink);
    is.Field("obj_freezer", &Stage16Action::obj_freezer);
    is.Field("obj_donut", &Stage16Action::obj_donut);
    is.Field("obj_donut_set", &Stage16Action::obj_donut_set);
    is.Field("obj_soumu", &Stage16Action::obj_soumu);
    is.Field("obj_soumu2", &Stage16Action::obj_soumu2);
    is.Field("obj_secret", &Stage16Action::obj_secret);
    is.Field("obj_boss", &Stage16Action::obj_boss);
    is.Field("obj_boss2", &Stage16Action::obj_boss2);
    is.Field("obj_paper", &Stage16Action::obj_paper);
    is.Field("obj_otu", &Stage16Action::obj_otu);
    is.Field("obj_OL1", &Stage16Action::obj_OL1);
    is.Field("obj_OL2", &Stage16Action::obj_OL2);
    is.Field("craving", &Stage16Action::craving);
    is.Field("anim_stamp", &Stage16Action::anim_stamp);
    is.Field("anim_refuse", &Stage16Action::anim_refuse);
    is.Field("anim_inspect", &Stage16Action::anim_inspect);
    is.Handler("onTapDonuts", &Stage16Action::onTapDonuts);
    is.Handler("onTapSecret", &Stage16Action::onTapSecret);
    is.Handler("OnTapKyuka1", &Stage16Action::OnTapKyuka1);
    is.Handler("OnOpen", &Stage16Action::OnOpen);
  }

 private:
  void SetUp() override {
    PutIn(obj_sink, obj_donut, Const::TAG_Donuts);
    PutIn(obj_freezer, obj_drink, Const::TAG_Drink);
    // The base name is spelled out because this class's own OnOpen hides StageAction::OnOpen.
    StageAction::OnOpen(obj_door, &Stage16Action::OnOpen);
    OnUse(Const::TAG_Donuts, "obj_otu", &Stage16Action::OnUseDonutsToOtu);
    // The form has a row for each person, since the outcome depends on who gets it. obj_boss and
    // obj_boss2 are separate objects, so the swap in OnUseSecret changes the result without a
    // condition on either row.
    OnUse(Const::TAG_Kyuka1, "obj_boss", &Stage16Action::OnUseKyukatoBoss);
    OnUse(Const::TAG_Kyuka1, "obj_otu", &Stage16Action::OnUseKyukatoOtu);
    OnUse(Const::TAG_Kyuka1, "obj_soumu", &Stage16Action::OnUseKyukatoSoumu);
    OnUse(Const::TAG_SecretBook, "obj_boss", &Stage16Action::OnUseSecret);
    OnUse(Const::TAG_Kyuka1, "obj_boss2", &Stage16Action::OnUseKyukatoBoss2);
    OnUse(Const::TAG_Kyuka2, "obj_soumu", &Stage16Action::OnUseKyuka2);
  }

  void OnOpen() { obj_soumu->Show(); }
  void onTapDonuts() { PickUp(obj_donut, Const::TAG_Donuts); }
  void onTapSecret() { PickUp(obj_secret, Const::TAG_SecretBook); }
  void OnTapKyuka1() { PickUp(obj_paper, Const::TAG_Kyuka1); }

  // The mask from Spend stays on for the two seconds of the scene, and the secret appears only at
  // the end, together with the last picture.
  Routine OnUseDonutsToOtu() {
    Spend(Const::TAG_Donuts, SEConst::s_put);
    Swap(craving, obj_donut_set);
    co_await Seconds(1);
    SetCharaPicture(obj_otu, ConstImage::c51_otsu6);
    SetCharaPicture(obj_OL1, ConstImage::c99_ol_a2);
    SetCharaPicture(obj_OL2, ConstImage::c101_ol_b2);
    co_await Seconds(1);
    SetCharaPicture(obj_otu, ConstImage::c52_otsu7);
    obj_secret->Show();
    Unmask();
  }

  void OnUseSecret() { Place(Const::TAG_SecretBook, obj_boss2, obj_boss, SEConst::s_unmei); }

  void OnUseKyukatoBoss2() {
    Spend(Const::TAG_Kyuka1, SEConst::s_put);
    PlayClip(anim_stamp);
    // The stamped form is gained a second into the clip. Until then the mask from Spend is still
    // on, and Gain sets it again for the popup.
    After(1, [this] { Gain(Const::TAG_Kyuka2); });
  }

  // Input stays masked to the end: one second of inspection, then the one-second delay given to
  // the constructor, so the stage clears about two seconds after the drop.
  Routine OnUseKyuka2() {
    Spend(Const::TAG_Kyuka2, SEConst::s_put);
    PlayClip(anim_inspect);
    co_await Seconds(1);
    Swap(obj_soumu, obj_soumu2);
    OnClear();
  }

  // Nobody takes kindly to the form without its stamp.
  void OnUseKyukatoBoss() {
    Spend(Const::TAG_Kyuka1);
    CaughtByBoss(obj_boss, ConstImage::c02_boss);
  }

  // The row for this has no condition, so the form ends the game here even after the donuts have
  // been eaten; hiding the thought again then changes nothing.
  void OnUseKyukatoOtu() {
    Spend(Const::TAG_Kyuka1);
    craving->Hide();
    SetCharaPicture(obj_otu, ConstImage::c46_otsu1);
    Caught(17);
  }

  void OnUseKyukatoSoumu() {
    // The form is spent first, so it is gone while the refusal plays during the second before the
    // game over.
    Spend(Const::TAG_Kyuka1);
    PlayClip(anim_refuse);
    Caught(16);
  }

  Ref<Object> obj_locker, obj_sink, obj_freezer;
  Ref<Object> obj_donut, obj_donut_set, obj_secret, obj_paper;
  Ref<Object> obj_soumu, obj_soumu2;
  Ref<Object> obj_boss, obj_boss2;
  Ref<Object> obj_otu, obj_OL1, obj_OL2;
  Ref<Object> craving;  // the colleague's thought of donuts
  Ref<Object> anim_stamp, anim_refuse, anim_inspect;
};

}  // namespace

void RegisterStage16(ComponentRegistry& registry) { registry.Add<Stage16Action>(); }

}  // namespace nocturo

/*
 * Runs a scene decided by the order of two taps. Lighting the pot makes two diners raise their
 * hands and opens the boss and the last diner to tapping; whichever of those two is tapped second
 * is left with the pot. If that is the boss, a long animation ends with the door key, otherwise
 * the game is over. Which picture is shown is the whole state: the tap methods ask the objects
 * themselves how far things have gone.
 */
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The hot pot: everyone volunteers for the first scalding bite, and whoever volunteers last gets it.
class Stage19Action : public StageAction {
 public:
  Stage19Action() : StageAction({.stage = 19, .clearId = 15}) {}

  static void Describe(Schema<Stage19Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    is.Field("obj_boss", &Stage19Action::obj_boss);
    is.Field("obj_shelf", &Stage19Action::obj_shelf);
    is.Field("obj_locker", &Stage19Action::obj_locker);
    is.Field("obj_otu", &Stage19Action::obj_otu);
    is.Field("obj_lighter", &Stage19Action::obj_lighter);
    is.Field("obj_oden", &Stage19Action::obj_oden);
    is.Field("obj_oden2", &Stage19Action::obj_oden2);
    is.Field("obj_oden3", &Stage19Action::obj_oden3);
    is.Field("obj_vorl", &Stage19Action::obj_vorl);
    is.Field("obj_tamble", &Stage19Action::obj_tamble);
    is.Field("obj_pokkel", &Stage19Action::obj_pokkel);
    is.Field("obj_vorl_handsup", &Stage19Action::obj_vorl_handsup);
    is.Field("obj_tamble_handsup", &Stage19Action::obj_tamble_handsup);
    is.Field("obj_pokkel_handsup", &Stage19Action::obj_pokkel_handsup);
    is.Field("obj_vorl3", &Stage19Action::obj_vorl3);
    is.Field("obj_tamble3", &Stage19Action::obj_tamble3);
    is.Field("obj_pokkel3", &Stage19Action::obj_pokkel3);
    is.Field("obj_pokkel4", &Stage19Action::obj_pokkel4);
    is.Field("obj_boss_handsup", &Stage19Action::obj_boss_handsup);
    is.Field("obj_boss3", &Stage19Action::obj_boss3);
    is.Field("obj_spriteAnim", &Stage19Action::obj_spriteAnim);
    is.Handler("OnTapLighter", &Stage19Action::OnTapLighter);
    is.Handler("OnTapBoss", &Stage19Action::OnTapBoss);
    is.Handler("OnTapPokkel", &Stage19Action::OnTapPokkel);
    is.Handler("OnOpenLockerAction", &Stage19Action::OnOpenLockerAction);
  }

 private:
  void SetUp() override {
    PutIn(obj_locker, obj_otu);
    OnOpen(obj_locker, &Stage19Action::OnOpenLockerAction);
    ExitByKey();
    // The lighter works once, since Place takes it from the player and swaps obj_oden for
    // obj_oden2.
    OnUse(Const::TAG_Lighter, "obj_oden", &Stage19Action::OnUseLighter);
  }

  void OnOpenLockerAction() { Trap(3, 0.2f); }
  void OnTapLighter() { PickUp(obj_lighter, Const::TAG_Lighter); }

  void OnUseLighter() {
    Place(Const::TAG_Lighter, obj_oden2, obj_oden, SEConst::s_nabe);
    // The hands go up at once, but their sound comes 0.2 s later so that it follows the pot's.
    PlaySEAfter(0.2f, SEConst::s_set);
    Swap(obj_vorl, obj_vorl_handsup);
    Swap(obj_tamble, obj_tamble_handsup);
  }

  void OnTapBoss() {
    // Taps do nothing before the pot boils. They are dead again after the win, when doAnim swaps
    // obj_oden2 for obj_oden3.
    if (!obj_oden2->IsShown()) return;
    PlaySE(SEConst::s_set);
    Swap(obj_boss, obj_boss_handsup);
    // The other hand is already up only if that diner was tapped first, so this is the winning
    // order. On the first of the two taps the test fails and the game waits for the second.
    if (obj_pokkel_handsup->IsShown()) Start(doAnim());
  }

  void OnTapPokkel() {
    if (!obj_oden2->IsShown()) return;
    PlaySE(SEConst::s_set);
    Swap(obj_pokkel, obj_pokkel_handsup);
    // The same test from the other side: the boss went first, so the diner tapped now loses.
    if (obj_boss_handsup->IsShown()) Start(doGO20());
  }

  // A second after the last hand goes up, the others lower theirs: "After you!"
  Routine GiveWay(Ref<Object> thirdHand, Ref<Object> thirdBow) {
    Mask();
    co_await Seconds(1);
    Swap(obj_vorl_handsup, obj_vorl3);
    Swap(obj_tamble_handsup, obj_tamble3);
    Swap(thirdHand, thirdBow);
    co_await Seconds(1);
  }

  Routine doAnim() {
    co_await GiveWay(obj_pokkel_handsup, obj_pokkel3);
    // The animation stands in for all four diners, so their still pictures go before it starts.
    for (const auto& diner : {obj_pokkel3, obj_vorl3, obj_tamble3, obj_boss_handsup}) diner->Hide();
    PlayFrames(obj_spriteAnim);
    // The sounds are timed by hand against the animation, at 4.5 s and 4.8 s after its start, and
    // the key follows at 7.3 s. A change to its frames means changing these waits too.
    co_await Seconds(4.5f);
    PlaySE(SEConst::s_boss);
    co_await Seconds(0.3f);
    PlaySE(SEConst::s_warai);
    co_await Seconds(2.5f);
    Swap(obj_oden2, obj_oden3);
    obj_key->Show();
    Unmask();
  }

  Routine doGO20() {
    co_await GiveWay(obj_boss_handsup, obj_boss3);
    Swap(obj_pokkel_handsup, obj_pokkel4);
    // No Unmask follows, so nothing can be tapped in the last second.
    GameOverAfter(1, 20);
  }

  Ref<Object> obj_shelf, obj_locker, obj_otu, obj_lighter;
  Ref<Object> obj_oden, obj_oden2, obj_oden3;  // cold, boiling, gone out
  // Each diner waits, volunteers, then gives way.
  Ref<Object> obj_boss, obj_boss_handsup, obj_boss3;
  Ref<Object> obj_vorl, obj_vorl_handsup, obj_vorl3;
  Ref<Object> obj_tamble, obj_tamble_handsup, obj_tamble3;
  Ref<Object> obj_pokkel, obj_pokkel_handsup, obj_pokkel3;
  Ref<Object> obj_pokkel4;  // left with the pot
  Ref<Object> obj_spriteAnim;
};

}  // namespace

void RegisterStage19(ComponentRegistry& registry) { registry.Add<Stage19Action>(); }

}  // namespace nocturo

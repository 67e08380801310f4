/*
 * Builds up a motorbike ride step by step, with each right drop bringing up the target for the
 * next. The bike goes on obj_road and shows obj_cub_set, the overalls go on that, and the orange
 * pair shows obj_cub_orange, which takes the daruma. The green pair leads through Stall to a game
 * over. No key is involved: RideOut calls OnClear itself once its waits are over. A second
 * component holds handlers, registered by name, for the sounds and the scene change of the ride.
 */
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// Sounds the ride, and wrecks the roadworks when the bike goes through them.
class ST25AnimEvent : public Component {
 public:
  static void Describe(Schema<ST25AnimEvent>& is) {
    is.Field("obj_genba", &ST25AnimEvent::obj_genba);
    is.Field("obj_genba2", &ST25AnimEvent::obj_genba2);
    is.Field("obj_signal", &ST25AnimEvent::obj_signal);
    is.Handler("SetGenba", &ST25AnimEvent::SetGenba);
    is.Handler("SEBikeStop", &ST25AnimEvent::SEBikeStop);
    is.Handler("SEEventSignal", &ST25AnimEvent::SEEventSignal);
    is.Handler("SEEventStart", &ST25AnimEvent::SEEventStart);
    is.Handler("SEEventCrush", &ST25AnimEvent::SEEventCrush);
  }

 private:
  // Swaps the roadworks and removes the signal in the same call that starts the noise, so that
  // picture and sound change together.
  void SetGenba() {
    obj_genba->Hide();
    obj_genba2->Show();
    obj_signal->Hide();
    PlaySE(SEConst::s_kouji);
  }

  void SEBikeStop() {
    // Stop first, then play: the other way round would cut off the sound just started.
    SoundControl::Instance().StopSE();
    PlaySE(SEConst::s_bikestop);
  }

  void SEEventSignal() { PlaySE(SEConst::s_count); }
  void SEEventStart() { PlaySE(SEConst::s_bike_start); }
  void SEEventCrush() { PlaySE(SEConst::s_crush); }

  Ref<Object> obj_genba, obj_genba2;
  Ref<Object> obj_signal;
};

// The door is a trap. The way out is by motorbike, in orange overalls and with a daruma for luck.
class Stage25Action : public StageAction {
 public:
  Stage25Action() : StageAction({.stage = 25, .clearId = 21, .delay = 1}) {}

  static void Describe(Schema<Stage25Action>& is) {
    is.Base<StageAction>();
    HasDrink(is);
    is.Field("obj_door", &Stage25Action::obj_door);
    is.Field("obj_boss", &Stage25Action::obj_boss);
    is.Field("obj_daruma", &Stage25Action::obj_daruma);
    is.Field("obj_tunagi1", &Stage25Action::obj_tunagi1);
    is.Field("obj_tunagi2", &Stage25Action::obj_tunagi2);
    is.Field("obj_cub", &Stage25Action::obj_cub);
    is.Field("obj_cub_set", &Stage25Action::obj_cub_set);
    is.Field("obj_cub_green", &Stage25Action::obj_cub_green);
    is.Field("obj_cub_orange", &Stage25Action::obj_cub_orange);
    is.Field("target_cub_green", &Stage25Action::target_cub_green);
    is.Field("obj_daruma_set", &Stage25Action::obj_daruma_set);
    is.Field("anim15", &Stage25Action::anim15);
    is.Handler("OnTapTunagi1", &Stage25Action::OnTapTunagi1);
    is.Handler("OnTapTunagi2", &Stage25Action::OnTapTunagi2);
    is.Handler("OnTapCub", &Stage25Action::OnTapCub);
    is.Handler("OnTapDaruma", &Stage25Action::OnTapDaruma);
    is.Handler("OnOpenDoorAction", &Stage25Action::OnOpenDoorAction);
    is.Handler("OnUseCub", &Stage25Action::OnUseCub);
    is.Handler("OnUseTunagiGreen", &Stage25Action::OnUseTunagiGreen);
    is.Handler("OnUseTunagiOrange", &Stage25Action::OnUseTunagiOrange);
    is.Handler("OnUseDaruma", &Stage25Action::OnUseDaruma);
  }

 private:
  void SetUp() override {
    // Opening the door is bound to a loss and not to the exit, so SetUp makes no call to
    // ExitByKey.
    OnOpen(obj_door, &Stage25Action::OnOpenDoorAction);
    OnUse(Const::TAG_Cub, "obj_road", &Stage25Action::OnUseCub);
    // Both pairs of overalls share the target obj_cub_set, and each handler swaps it for another
    // bike, so whichever pair comes first decides the outcome.
    OnUse(Const::TAG_TunagiGreen, "obj_cub_set", &Stage25Action::OnUseTunagiGreen);
    OnUse(Const::TAG_TunagiOrange, "obj_cub_set", &Stage25Action::OnUseTunagiOrange);
    OnUse(Const::TAG_Daruma, "obj_cub_orange", &Stage25Action::OnUseDaruma);
  }

  // Mind the numbers: obj_tunagi1 is the orange pair and obj_tunagi2 the green one.
  void OnTapTunagi1() { PickUp(obj_tunagi1, Const::TAG_TunagiOrange); }
  void OnTapTunagi2() { PickUp(obj_tunagi2, Const::TAG_TunagiGreen); }
  void OnTapCub() { PickUp(obj_cub, Const::TAG_Cub); }
  void OnTapDaruma() { PickUp(obj_daruma, Const::TAG_Daruma); }

  void OnOpenDoorAction() { Trap(29, 0.3f, obj_boss); }
  // The bike is added to an empty road, so Place gets nothing to hide here, whereas the orange
  // overalls below replace obj_cub_set with obj_cub_orange.
  void OnUseCub() { Place(Const::TAG_Cub, obj_cub_set); }
  void OnUseTunagiGreen() { Start(Stall()); }
  void OnUseTunagiOrange() { Place(Const::TAG_TunagiOrange, obj_cub_orange, obj_cub_set); }
  void OnUseDaruma() { Start(RideOut()); }

  Routine Stall() {
    Spend(Const::TAG_TunagiGreen, SEConst::s_put);
    Swap(obj_cub_set, obj_cub_green);
    co_await Seconds(1);
    PlaySE(SEConst::s_bikestop);
    // Awaited so that s_bikestop is heard for the whole 0.5 second move and is stopped only
    // afterwards. GameOverAfter is thus called 1 + 0.5 = 1.5 seconds after the swap.
    co_await MoveY(obj_cub_green, target_cub_green, 0.5f);
    StopSE();
    GameOverAfter(1, 30);
  }

  Routine RideOut() {
    Spend(Const::TAG_Daruma, SEConst::s_put);
    obj_daruma_set->Show();
    co_await Seconds(1);
    // The still bike and the daruma have to go before the clip starts, or they would stay on view
    // next to it.
    obj_daruma_set->Hide();
    obj_cub_orange->Hide();
    PlayClip(anim15);
    // Nothing listens for the end of the clip: the clear comes after a count of 6 seconds, 7 from
    // the drop. If the length of anim15 changes, this must change too.
    co_await Seconds(6);
    OnClear();
  }

  Ref<Object> obj_boss;
  Ref<Object> obj_daruma, obj_daruma_set;
  Ref<Object> obj_tunagi1, obj_tunagi2;
  Ref<Object> obj_cub, obj_cub_set, obj_cub_green, obj_cub_orange;
  Ref<Object> target_cub_green;
  Ref<Object> anim15;
};

}  // namespace

void RegisterStage25(ComponentRegistry& registry) {
  // ST25AnimEvent binds its own object references in its own Describe and is not reached from
  // Stage25Action, so it is registered separately.
  registry.Add<Stage25Action>();
  registry.Add<ST25AnimEvent>();
}

}  // namespace nocturo

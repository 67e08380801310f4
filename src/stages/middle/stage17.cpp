/*
 * Runs a fishing puzzle whose catches are flung ashore along a computed curve. The old rod brings
 * up obj_koiking, which on obj_manaita yields the item for obj_rod, and using that plays a long
 * clip and shows the door key. The golden rod brings up the boss and ends the game. Both rods go
 * through Cast and ThrowObject, and isAnimEnd closes the water to the golden rod once the clip has
 * begun. A small second component turns the clip's event into a sound.
 */
#include <cmath>
#include <numbers>

#include "stages/stage_action.h"

namespace nocturo {
namespace {

constexpr float kLaunchAngle = 70 * std::numbers::pi_v<float> / 180;
constexpr float kThrowStep = 30;  // leftwards, each frame

// Flings a thing along a parabola to a marker on its left, as far below its start as the marker is above it. It stops
// at the last whole step.
Routine ThrowObject(Ref<Object> thing, Ref<Object> marker) {
  thing->Show();
  const Vec2 offset = thing->position;
  const Vec2 target = marker->position - offset;
  const float b = std::tan(kLaunchAngle);
  const float a = (-target.y - b * target.x) / (target.x * target.x);
  // Rounding down keeps the thing from passing the marker: a distance of 310 gives 10 steps and a
  // stop at 300. Steps are counted in frames, so the flight takes longer at a lower frame rate.
  const int lastStep = static_cast<int>(std::floor(-target.x / kThrowStep));
  for (int step = 0; step <= lastStep; ++step) {
    const float x = -kThrowStep * static_cast<float>(step);
    thing->position = offset + Vec2{x, a * x * x + b * x};
    co_await NextFrame();
  }
}

// The boathouse: an old rod lands a fish, the fish lands an angler, and the angler lands the key.
class Stage17Action : public StageAction {
 public:
  Stage17Action() : StageAction({.stage = 17, .clearId = 13}) {}

  static void Describe(Schema<Stage17Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    is.Field("obj_manaita", &Stage17Action::obj_manaita);
    is.Field("obj_rod_boro", &Stage17Action::obj_rod_boro);
    is.Field("obj_rod_gold", &Stage17Action::obj_rod_gold);
    is.Field("obj_rod", &Stage17Action::obj_rod);
    is.Field("obj_rod_gold_set", &Stage17Action::obj_rod_gold_set);
    is.Field("obj_rod_old_set", &Stage17Action::obj_rod_old_set);
    is.Field("obj_turibaka", &Stage17Action::obj_turibaka);
    is.Field("obj_locker1", &Stage17Action::obj_locker1);
    is.Field("obj_locker2", &Stage17Action::obj_locker2);
    is.Field("obj_boss_fish", &Stage17Action::obj_boss_fish);
    is.Field("obj_koiking", &Stage17Action::obj_koiking);
    is.Field("obj_koiking_set", &Stage17Action::obj_koiking_set);
    is.Field("target_boss", &Stage17Action::target_boss);
    is.Field("target_koiking", &Stage17Action::target_koiking);
    is.Field("anim", &Stage17Action::anim);
    is.Handler("OnTapOldRod", &Stage17Action::OnTapOldRod);
    is.Handler("OnTapGoldenRod", &Stage17Action::OnTapGoldenRod);
    is.Handler("OnTapKoiking", &Stage17Action::OnTapKoiking);
    is.Handler("OnOpenLockerAction", &Stage17Action::OnOpenLockerAction);
  }

 private:
  void SetUp() override {
    PutIn(obj_locker1, obj_rod_boro, Const::TAG_OldRod);
    PutIn(obj_locker2, obj_rod_gold, Const::TAG_GoldenRod);
    ExitByKey();
    // Once the angler is at the water this row no longer matches and the golden rod stays with the
    // player. The old rod needs no such test, having been spent on the fish that leads to the
    // angler.
    OnUse(Const::TAG_GoldenRod, "obj_minato", &Stage17Action::OnUseGoldenRod).When([this] { return !isAnimEnd; });
    OnUse(Const::TAG_OldRod, "obj_minato", &Stage17Action::OnUseOldRod);
    OnUse(Const::TAG_Koiking, "obj_manaita", &Stage17Action::OnUseKoiking);
    OnUse(Const::TAG_Turibaka, "obj_rod", &Stage17Action::OnUseTuribaka);
  }

  void OnOpenLockerAction() { Trap(kCaughtByColleague, 0.2f); }
  void OnTapOldRod() { PickUp(obj_rod_boro, Const::TAG_OldRod); }
  void OnTapGoldenRod() { PickUp(obj_rod_gold, Const::TAG_GoldenRod); }
  void OnTapKoiking() { PickUp(obj_koiking, Const::TAG_Koiking); }

  // Leaves the mask on for the caller to lift. The rod is hidden by its own two-second timer,
  // which runs beside the throw, and the lambda copies castRod because it outlives this call.
  void Cast(const std::string& tag, Ref<Object> castRod) {
    Spend(tag, SEConst::s_rod);
    castRod->Show();
    After(2, [castRod] { castRod->Hide(); });
  }

  Routine OnUseGoldenRod() {
    Cast(Const::TAG_GoldenRod, obj_rod_gold_set);
    co_await ThrowObject(obj_boss_fish, target_boss);
    // The count starts when the throw has ended, and the mask is left on until the game over.
    GameOverAfter(1, 18);
  }

  Routine OnUseOldRod() {
    Cast(Const::TAG_OldRod, obj_rod_old_set);
    co_await ThrowObject(obj_koiking, target_koiking);
    Unmask();
  }

  Routine OnUseKoiking() {
    Spend(Const::TAG_Koiking, SEConst::s_put);
    obj_koiking_set->Show();
    co_await Seconds(1);
    // The angler goes straight into the items without a tap, while the mask from Spend is still
    // on.
    PickUp(obj_turibaka, Const::TAG_Turibaka);
  }

  Routine OnUseTuribaka() {
    Spend(Const::TAG_Turibaka, SEConst::s_rod);
    obj_rod->Hide();
    PlayClip(anim);
    // Set as the clip starts, not when it ends.
    isAnimEnd = true;
    // Nothing here listens for the end of the clip, so this wait alone decides when the key
    // appears and must be changed along with the clip's length.
    co_await Seconds(5.8f);
    obj_key->Show();
    Unmask();
  }

  Ref<Object> obj_locker1, obj_locker2;
  Ref<Object> obj_rod_boro, obj_rod_gold, obj_rod;
  Ref<Object> obj_rod_gold_set, obj_rod_old_set;
  Ref<Object> obj_manaita, obj_turibaka;
  Ref<Object> obj_boss_fish, target_boss;
  Ref<Object> obj_koiking, target_koiking, obj_koiking_set;
  Ref<Object> anim;
  bool isAnimEnd = false;  // the angler has taken over the water
};

// Receives the fishing clip's event.
class ST17AnimEvent : public Component {
 public:
  static void Describe(Schema<ST17AnimEvent>& is) { is.Handler("SEEvent1", &ST17AnimEvent::SEEvent1); }

 private:
  void SEEvent1() { PlaySE(SEConst::s_wave); }
};

}  // namespace

void RegisterStage17(ComponentRegistry& registry) {
  registry.Add<Stage17Action>();
  registry.Add<ST17AnimEvent>();
}

}  // namespace nocturo

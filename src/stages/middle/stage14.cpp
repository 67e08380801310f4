/*
 * Spends a single ticket on one of two scenes: dropped on the boss it wins the key, dropped on the
 * masseur it ends the game. The ticket is reached with the hammer from the locker, which breaks
 * the cabinet. Each scene is a chain of routines, where the last step of one starts the next, and
 * both share CallMasseur and the masseur's pictures. The winning chain ends in Unmask, the losing
 * one in Caught.
 */
#include "engine/time/tween.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

constexpr int kMassaged = 15;
constexpr float kWalkSeconds = 1.5f;

// The massage room: the ticket in the vase buys one treatment, which had better be the boss's.
class Stage14Action : public StageAction {
 public:
  // The clearId does not follow from the stage number: stages 12 and 13 have 10 and 11, this one
  // has 29. It has to be given by hand.
  Stage14Action() : StageAction({.stage = 14, .clearId = 29, .delay = 0.2f}) {}

  static void Describe(Schema<Stage14Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    HasDrink(is);
    is.Field("obj_locker", &Stage14Action::obj_locker);
    is.Field("obj_hammer", &Stage14Action::obj_hammer);
    is.Field("obj_sink", &Stage14Action::obj_sink);
    is.Field("obj_freezer", &Stage14Action::obj_freezer);
    is.Field("obj_kabin", &Stage14Action::obj_kabin);
    is.Field("ani_player_ng", &Stage14Action::ani_player_ng);
    is.Field("ani_mass_ng", &Stage14Action::ani_mass_ng);
    is.Field("target_mass_ng", &Stage14Action::target_mass_ng);
    is.Field("obj_boss", &Stage14Action::obj_boss);
    is.Field("target_boss", &Stage14Action::target_boss);
    is.Field("obj_boss_set", &Stage14Action::obj_boss_set);
    is.Field("obj_boss_end", &Stage14Action::obj_boss_end);
    is.Handler("OnTapHammer", &Stage14Action::OnTapHammer);
    is.Handler("OnTapTicket", &Stage14Action::OnTapTicket);
    is.Handler("OnTapBoss", &Stage14Action::OnTapBoss);
    is.Handler("OnUseTicket", &Stage14Action::OnUseTicket);
    is.Handler("OnUseTicketNg", &Stage14Action::OnUseTicketNg);
  }

 private:
  void SetUp() override {
    ExitByKey();
    PutIn(obj_locker, obj_hammer, Const::TAG_Hammer);
    PutIn(obj_freezer, obj_drink, Const::TAG_Drink);
    OnUse(Const::TAG_Hammer, "obj_kabin", &Stage14Action::OnUseHammer);
    OnUse(Const::TAG_Ticket, "obj_masseur", &Stage14Action::OnUseTicketNg);
    OnUse(Const::TAG_Ticket, "obj_boss", &Stage14Action::OnUseTicket);
  }

  void OnTapHammer() { PickUp(obj_hammer, Const::TAG_Hammer); }
  void OnTapBoss() { CaughtByBoss(obj_boss, ConstImage::c08_boss); }

  void OnTapTicket() {
    // The ticket and the broken cabinet are one picture, obj_kabin[1]. Picking it up would leave a
    // gap, so the empty cabinet is shown first.
    obj_kabin[2]->Show();
    PickUp(obj_kabin[1], Const::TAG_Ticket);
  }

  void OnUseHammer() { Place(Const::TAG_Hammer, obj_kabin[1], obj_kabin[0], SEConst::s_glass_crack); }
  void OnUseTicket() { Start(doAnimOk()); }
  void OnUseTicketNg() { Start(doAnimNG()); }

  Routine doAnimOk() {
    Spend(Const::TAG_Ticket);
    // The clip is not awaited, so it runs while the boss moves.
    PlayClip(obj_boss);
    co_await MoveY(obj_boss, target_boss, kWalkSeconds);
    // Up to the key this chain takes about 7 seconds: 1.5 for the boss's walk, 1 of rest, 1.5 for
    // the masseur's walk and three pauses of 1.
    Start(doAnimOK2());
  }

  Routine doAnimOK2() {
    Swap(obj_boss, obj_boss_set);
    co_await Seconds(1);
    co_await CallMasseur();
    Start(doAnimOK3());
  }

  Routine doAnimOK3() {
    co_await Seconds(1);
    SetCharaPicture(ani_mass_ng[1], ConstImage::c95_mass3);
    co_await Seconds(1);
    SetCharaPicture(obj_boss_set, ConstImage::c27_boss);
    co_await Seconds(1);
    PlaySE(SEConst::s_boss);
    Swap(obj_boss_set, obj_boss_end);
    DropKey();
    // Just the picture goes back to the first one. The masseur stays where CallMasseur moved him,
    // and ani_mass_ng[0] is not shown again.
    SetCharaPicture(ani_mass_ng[1], ConstImage::c93_mass1);
    Unmask();
  }

  // Takes about 4.5 seconds to the game over: 1 on the couch, 1.5 for the masseur's walk, then two
  // pauses of 1.
  Routine doAnimNG() {
    Spend(Const::TAG_Ticket);
    ani_player_ng[0]->Show();
    co_await Seconds(1);
    co_await CallMasseur();
    Start(doAnimNG2());
  }

  Routine doAnimNG2() {
    co_await Seconds(1);
    SetCharaPicture(ani_mass_ng[1], ConstImage::c95_mass3);
    co_await Seconds(1);
    Swap(ani_player_ng[0], ani_player_ng[1]);
    Caught(kMassaged, SEConst::s_damage);
  }

  // Serves the winning chain as well, in spite of the names of its fields. The swap happens at the
  // call, before the walk, and the returned tween lets the caller wait until the masseur has
  // arrived.
  Tween CallMasseur() {
    Swap(ani_mass_ng[0], ani_mass_ng[1]);
    return MoveY(ani_mass_ng[1], target_mass_ng, kWalkSeconds);
  }

  Ref<Object> obj_locker;
  Ref<Object> obj_hammer;
  Ref<Object> obj_sink, obj_freezer;
  std::vector<Ref<Object>> obj_kabin;      // whole, broken with the ticket, broken and empty
  std::vector<Ref<Object>> ani_player_ng;  // on the couch, in a knot
  std::vector<Ref<Object>> ani_mass_ng;    // at rest, at work
  Ref<Object> target_mass_ng;
  Ref<Object> obj_boss, target_boss, obj_boss_set, obj_boss_end;
};

}  // namespace

void RegisterStage14(ComponentRegistry& registry) { registry.Add<Stage14Action>(); }

}  // namespace nocturo

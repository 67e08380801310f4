/*
 * Waits for two steps that may come in either order, the drone put on its area and the controller
 * handed to "obj_bombom", and then plays one long scripted scene that drops the key. Both handlers
 * end in LaunchIfReady, which starts the scene when the second step is done. Using the controller
 * on the drone instead spends it and gets the player caught.
 */
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The client's child flies the drone, his father's wig lands on the boss, and the boss bows until the key falls out.
class Stage8Action : public StageAction {
 public:
  Stage8Action() : StageAction({.stage = 8, .clearId = 7}) {}

  static void Describe(Schema<Stage8Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    is.Field("obj_shelf", &Stage8Action::obj_shelf);
    is.Field("obj_controller", &Stage8Action::obj_controller);
    is.Field("obj_drone", &Stage8Action::obj_drone);
    is.Field("obj_drone_set", &Stage8Action::obj_drone_set);
    is.Field("setarea_drone", &Stage8Action::setarea_drone);
    is.Field("obj_boss", &Stage8Action::obj_boss);
    is.Field("obj_player", &Stage8Action::obj_player);
    is.Field("obj_client", &Stage8Action::obj_client);
    is.Field("obj_child", &Stage8Action::obj_child);
    is.Field("obj_boss2", &Stage8Action::obj_boss2);
    is.Field("obj_katura", &Stage8Action::obj_katura);
    is.Field("obj_drone2", &Stage8Action::obj_drone2);
    is.Field("target_drone_fly", &Stage8Action::target_drone_fly);
    is.Handler("OnTapDrone", &Stage8Action::OnTapDrone);
    is.Handler("OnTapController", &Stage8Action::OnTapController);
    is.Handler("OnTapBoss", &Stage8Action::OnTapBoss);
  }

 private:
  void SetUp() override {
    OnUse(Const::TAG_Drone, "setarea_drone", &Stage8Action::OnSetDrone);
    // The controller has two targets and both handlers spend it, so the first use decides between
    // progress and being caught.
    OnUse(Const::TAG_Controller, "drone_set", &Stage8Action::OnUseController2Drone);
    OnUse(Const::TAG_Controller, "obj_bombom", &Stage8Action::OnUseController2Bom);
    ExitByKey();
  }

  void OnTapDrone() { PickUp(obj_drone, Const::TAG_Drone); }
  void OnTapController() { PickUp(obj_controller, Const::TAG_Controller); }
  void OnTapBoss() { CaughtByBoss(obj_boss, ConstImage::c14_boss); }

  void OnSetDrone() {
    // Place has to come before LaunchIfReady, which reads from obj_drone_set whether the drone is
    // in position.
    Place(Const::TAG_Drone, obj_drone_set, setarea_drone);
    LaunchIfReady();
  }

  void OnUseController2Bom() {
    Spend(Const::TAG_Controller, SEConst::s_put);
    SetCharaPicture(obj_child, ConstImage::c83_bonbon2);
    isSetController = true;
    // This comes before LaunchIfReady because doDrone puts the mask up again. In the other order
    // it could uncover the screen during the flight.
    Unmask();
    LaunchIfReady();
  }

  void OnUseController2Drone() {
    Spend(Const::TAG_Controller, SEConst::s_put);
    obj_player->Show();
    After(1, [this] { CaughtByBoss(obj_boss, ConstImage::c15_boss); });
  }

  // With the drone placed first, obj_drone_set is shown but isSetController is still false, so
  // nothing starts. The controller's handler then sets the flag and its own call starts doDrone.
  void LaunchIfReady() {
    if (obj_drone_set->IsShown() && isSetController) Start(doDrone());
  }

  // The flight takes about 2.2 seconds and doDrone2 another 4. Awaiting doDrone2 keeps the mask up
  // until the key has dropped.
  Routine doDrone() {
    Mask();
    PlayClip(obj_drone_set);
    co_await Seconds(1);
    Swap(obj_drone_set, obj_drone2);
    co_await Seconds(0.2f);
    PlaySE(SEConst::s_heri);
    co_await Move(obj_drone2, target_drone_fly, 1);
    co_await doDrone2();
    Unmask();
  }

  Routine doDrone2() {
    co_await Seconds(1);
    // Ends the s_heri sound begun in doDrone. It stands before s_oh so that the new sound is not
    // cut off with it.
    StopSE();
    SetCharaPicture(obj_client, ConstImage::c80_client2);
    PlaySE(SEConst::s_oh);
    obj_katura->Show();
    co_await Seconds(1);
    SetCharaPicture(obj_boss, ConstImage::c16_boss);
    co_await Seconds(1);
    SetCharaPicture(obj_client, ConstImage::c81_client3);
    co_await Seconds(1);
    Swap(obj_boss, obj_boss2);
    DropKey();
  }

  Ref<Object> obj_shelf;
  Ref<Object> obj_controller;
  Ref<Object> obj_drone;
  Ref<Object> obj_drone_set;
  Ref<Object> setarea_drone;
  Ref<Object> obj_boss;
  Ref<Object> obj_player;
  Ref<Object> obj_client;
  Ref<Object> obj_child;
  Ref<Object> obj_boss2;
  Ref<Object> obj_katura;
  Ref<Object> obj_drone2;
  Ref<Object> target_drone_fly;
  // The drone's half of the condition can be read from the scene, but the controller leaves no
  // placed object behind, so its half is kept here.
  bool isSetController = false;
};

}  // namespace

void RegisterStage8(ComponentRegistry& registry) { registry.Add<Stage8Action>(); }

}  // namespace nocturo

#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The panda guards a tyre until it is fed. With that tyre the panda-shaped ride drives through the wall.
class Stage4Action : public StageAction {
 public:
  Stage4Action() : StageAction({.stage = 4, .clearId = 3}) {}

  static void Describe(Schema<Stage4Action>& is) {
    is.Base<StageAction>();
    is.Field("obj_locker1", &Stage4Action::obj_locker1);
    is.Field("obj_locker3", &Stage4Action::obj_locker3);
    is.Field("obj_sasa", &Stage4Action::obj_sasa);
    is.Field("obj_boss", &Stage4Action::obj_boss);
    is.Field("obj_panda", &Stage4Action::obj_panda);
    is.Field("obj_panda2", &Stage4Action::obj_panda2);
    is.Field("obj_tire", &Stage4Action::obj_tire);
    is.Field("obj_nisepanda", &Stage4Action::obj_nisepanda);
    is.Field("obj_anime1", &Stage4Action::obj_anime1);
    is.Handler("OnTapTire", &Stage4Action::OnTapTire);
    is.Handler("OnTapSasa", &Stage4Action::OnTapSasa);
    is.Handler("OnTapHole", &Stage4Action::OnTapHole);
    is.Handler("OnOpenLockerAction", &Stage4Action::OnOpenLockerAction);
    is.Handler("OnUseSasa", &Stage4Action::OnUseSasa);
  }

 private:
  static constexpr float kCrashSeconds = 1.1f;

  void SetUp() override {
    PutIn(obj_locker1, obj_sasa, Const::TAG_Sasa);
    PutIn(obj_locker3, obj_boss);
    OnOpen(obj_locker3, &Stage4Action::OnOpenLockerAction);
    OnUse(Const::TAG_Sasa, "obj_panda", &Stage4Action::OnUseSasa);
    OnUse(Const::TAG_Tire, "obj_nisepanda", &Stage4Action::OnUseTire);
  }

  void OnOpenLockerAction() { Caught(4); }
  void OnTapSasa() { PickUp(obj_sasa, Const::TAG_Sasa); }
  void OnUseSasa() { Place(Const::TAG_Sasa, obj_panda2, obj_panda); }

  void OnTapTire() {
    if (!obj_panda->IsShown()) return PickUp(obj_tire, Const::TAG_Tire);
    PlayClip(obj_panda);
    Caught(5);
  }

  void OnUseTire() {
    Spend(Const::TAG_Tire, SEConst::s_panda);
    obj_nisepanda->Hide();
    PlayClip(obj_anime1);
    After(kCrashSeconds, [] {
      StopSE();
      PlaySE(SEConst::s_crush);
    });
    Unmask();
  }

  void OnTapHole() {
    Mask();
    OnClear();
  }

  Ref<Object> obj_locker1, obj_locker3;
  Ref<Object> obj_sasa;
  Ref<Object> obj_boss;
  Ref<Object> obj_panda, obj_panda2;
  Ref<Object> obj_tire;
  Ref<Object> obj_nisepanda;
  Ref<Object> obj_anime1;
};

}  // namespace

void RegisterStage4(ComponentRegistry& registry) { registry.Add<Stage4Action>(); }

}  // namespace nocturo

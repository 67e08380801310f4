#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The thief takes the sleeping boss for a pharaoh and leaves his ladder; ladder and sphinx open the high door.
class Stage6Action : public StageAction {
 public:
  Stage6Action() : StageAction({.stage = 6, .clearId = 5}) {}

  static void Describe(Schema<Stage6Action>& is) {
    is.Base<StageAction>();
    HasDrink(is);
    is.Field("obj_tubone", &Stage6Action::obj_tubone);
    is.Field("obj_locker", &Stage6Action::obj_locker);
    is.Field("obj_sphinx", &Stage6Action::obj_sphinx);
    is.Field("obj_hashigo", &Stage6Action::obj_hashigo);
    is.Field("obj_boss", &Stage6Action::obj_boss);
    is.Field("obj_thief", &Stage6Action::obj_thief);
    is.Field("target_thief", &Stage6Action::target_thief);
    is.Field("obj_sphinx_set", &Stage6Action::obj_sphinx_set);
    is.Field("obj_hasigo_set", &Stage6Action::obj_hasigo_set);
    is.Field("obj_door", &Stage6Action::obj_door);
    is.Field("target_sphinx", &Stage6Action::target_sphinx);
    is.Handler("OnTapBoss", &Stage6Action::OnTapBoss);
    is.Handler("OnTapHashigo", &Stage6Action::OnTapHashigo);
    is.Handler("OnTapSphinx", &Stage6Action::OnTapSphinx);
    is.Handler("OnOpenLockerAction", &Stage6Action::OnOpenLockerAction);
    is.Handler("OnUseBoss10", &Stage6Action::OnUseBoss10);
    is.Handler("OnUseSphinxToThief", &Stage6Action::OnUseSphinxToThief);
    is.Handler("OnUseSphinxToTurn", &Stage6Action::OnUseSphinxToTurn);
    is.Handler("OnUseHashigo", &Stage6Action::OnUseHashigo);
    is.Handler("CheckSetting", &Stage6Action::CheckSetting);
  }

 private:
  void SetUp() override {
    OnOpen(obj_locker, &Stage6Action::OnOpenLockerAction);
    OnUse(Const::TAG_Boss10, "obj_thief", &Stage6Action::OnUseBoss10);
    OnUse(Const::TAG_Sphinx, "obj_thief", &Stage6Action::OnUseSphinxToThief);
    OnUse(Const::TAG_Sphinx, "obj_turn", &Stage6Action::OnUseSphinxToTurn);
    OnUse(Const::TAG_Hashigo, "obj_turn", &Stage6Action::OnUseHashigo);
  }

  void OnOpenLockerAction() { Trap(kCaughtByColleague, 0.1f, obj_tubone); }
  void OnTapBoss() { PickUp(obj_boss, Const::TAG_Boss10); }
  void OnTapHashigo() { PickUp(obj_hashigo, Const::TAG_Hashigo); }
  void OnTapSphinx() { PickUp(obj_sphinx, Const::TAG_Sphinx); }

  void OnUseSphinxToThief() {
    Spend(Const::TAG_Sphinx);
    PlayClip(obj_thief);
    Caught(7);
  }

  void OnUseBoss10() {
    Spend(Const::TAG_Boss10, SEConst::s_put);
    SetCharaPicture(obj_thief, ConstImage::c78_thief2);
    Start(doThief());
  }

  Routine doThief() {
    co_await Seconds(2);
    PlaySEAfter(0.1f, SEConst::s_thief);
    co_await MoveY(obj_thief, target_thief, 1);
    obj_thief->Hide();
    SetTappable(obj_hashigo, true);
    Unmask();
  }

  void OnUseSphinxToTurn() {
    Place(Const::TAG_Sphinx, obj_sphinx_set);
    CheckSetting();
  }

  void OnUseHashigo() {
    Place(Const::TAG_Hashigo, obj_hasigo_set);
    CheckSetting();
  }

  void CheckSetting() {
    if (obj_hasigo_set->IsShown() && obj_sphinx_set->IsShown()) Start(openDoorEgypt());
  }

  Routine openDoorEgypt() {
    Mask();
    PlayClip(obj_sphinx_set);
    After(0.2f, [this] { SetObjectPicture(obj_sphinx_set, ConstImage::m49_sphinx3); });
    co_await Seconds(1);
    obj_door->Require<UnlockedDoorAction>().OnOpenDoorEgypt();
    co_await Seconds(1);
    PlaySE(SEConst::s_sphinx);
    co_await MoveY(obj_sphinx_set, target_sphinx, 3);
    obj_sphinx_set->Hide();
    OnClear();
  }

  Ref<Object> obj_tubone;
  Ref<Object> obj_locker;
  Ref<Object> obj_sphinx;
  Ref<Object> obj_hashigo;
  Ref<Object> obj_boss;
  Ref<Object> obj_thief;
  Ref<Object> target_thief;
  Ref<Object> obj_sphinx_set;
  Ref<Object> obj_hasigo_set;
  Ref<Object> target_sphinx;
};

}  // namespace

void RegisterStage6(ComponentRegistry& registry) { registry.Add<Stage6Action>(); }

}  // namespace nocturo

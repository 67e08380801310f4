#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The boss guards the door, but longs to hatch an egg. Shown how, he takes the nest as soon as nobody is looking.
class Stage5Action : public StageAction {
 public:
  Stage5Action() : StageAction({.stage = 5, .clearId = 4}) {}

  static void Describe(Schema<Stage5Action>& is) {
    is.Base<StageAction>();
    is.Field("obj_window", &Stage5Action::obj_window);
    is.Field("obj_sink", &Stage5Action::obj_sink);
    is.Field("obj_freezer", &Stage5Action::obj_freezer);
    is.Field("ani_crowing", &Stage5Action::ani_crowing);
    is.Field("obj_egg", &Stage5Action::obj_egg);
    is.Field("obj_mask", &Stage5Action::obj_mask);
    is.Field("obj_door", &Stage5Action::obj_door);
    is.Field("obj_boss", &Stage5Action::obj_boss);
    is.Field("obj_player", &Stage5Action::obj_player);
    is.Field("obj_egg_set", &Stage5Action::obj_egg_set);
    is.Field("obj_player_niwatori", &Stage5Action::obj_player_niwatori);
    is.Field("obj_boss_set", &Stage5Action::obj_boss_set);
    is.Handler("OnTapEgg", &Stage5Action::OnTapEgg);
    is.Handler("OnTapMask", &Stage5Action::OnTapMask);
    is.Handler("OnTapBoss", &Stage5Action::OnTapBoss);
    is.Handler("OnCheckState", &Stage5Action::OnCheckState);
    is.Handler("OnWindowAct", &Stage5Action::OnWindowAct);
    is.Handler("OnOpenDoorAction", &Stage5Action::OnOpenDoorAction);
    is.Handler("OnUseEgg", &Stage5Action::OnUseEgg);
    is.Handler("OnUseMask", &Stage5Action::OnUseMask);
  }

 private:
  static constexpr int kCushionPage = 1;

  void SetUp() override {
    OnOpen(obj_door, &Stage5Action::OnClear);
    PutIn(obj_freezer, obj_egg, Const::TAG_Egg);
    OnOpen(obj_window, &Stage5Action::OnWindowAct);
    OnUse(Const::TAG_Egg, "obj_zabuton", &Stage5Action::OnUseEgg);
    OnUse(Const::TAG_ChickenMask, "obj_zabuton", &Stage5Action::OnUseMask).When([this] {
      return obj_egg_set->IsShown();
    });
  }

  void OnWindowAct() { Trap(6, 0.2f, ani_crowing); }
  void OnTapEgg() { PickUp(obj_egg, Const::TAG_Egg); }
  void OnTapMask() { PickUp(obj_mask, Const::TAG_ChickenMask); }
  void OnUseEgg() { Place(Const::TAG_Egg, obj_egg_set); }
  void OnUseMask() { Place(Const::TAG_ChickenMask, obj_player_niwatori, obj_egg_set); }

  void OnTapBoss() {
    PlayClip(obj_player);
    CaughtByBoss(obj_boss, ConstImage::c08_boss);
  }

  void OnClear() override {
    if (obj_door->Require<UnlockedDoorAction>().IsOpen()) StageAction::OnClear();
  }

  // For a door with a colleague behind it, once the boss no longer stands in the way.
  void OnOpenDoorAction() {
    if (!obj_boss->IsShown()) Trap(3, 0.3f);
  }

  void OnCheckState() {
    const bool isWatching = snapScroll->hIndex == kCushionPage;
    if (!isWatching && obj_player_niwatori->IsShown()) {
      obj_boss->Hide();
      Swap(obj_player_niwatori, obj_boss_set);
      SetTappable(obj_door, true);
    }
    if (isWatching && obj_boss_set->IsShown() && !checkHiyoko) {
      checkHiyoko = true;
      PlaySE(SEConst::s_hiyoko);
      PlayClip(obj_boss_set);
    }
  }

  Ref<Object> obj_window, ani_crowing;
  Ref<Object> obj_sink, obj_freezer;
  Ref<Object> obj_egg, obj_mask;
  Ref<Object> obj_boss, obj_player;
  Ref<Object> obj_egg_set, obj_player_niwatori, obj_boss_set;
  bool checkHiyoko = false;
};

}  // namespace

void RegisterStage5(ComponentRegistry& registry) { registry.Add<Stage5Action>(); }

}  // namespace nocturo

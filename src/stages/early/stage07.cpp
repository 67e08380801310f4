/*
 * Ties tapped objects to tags, and tags used on named targets to what they set off. Knife and fork
 * are picked up separately and merged by a check that runs on each frame. Using the merged tag on
 * the boss moves him and then makes the door tappable, which opens the way to OnClear. The costume
 * is the losing route, since its handler leads to a game over, while the kobosi changes the cow on
 * show and leaves the way out as it was.
 */
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The hungry boss blocks the door until he is handed a knife and fork.
class Stage7Action : public StageAction {
 public:
  Stage7Action() : StageAction({.stage = 7, .clearId = 6}) {}

  // The strings are keys of their own, separate from the members beside them. Renaming a member
  // leaves its key unchanged, and the spelling varies, as in onTapKnife next to OnTapBoss.
  static void Describe(Schema<Stage7Action>& is) {
    is.Base<StageAction>();
    HasDrink(is);
    is.Field("obj_locker", &Stage7Action::obj_locker);
    is.Field("obj_shelf", &Stage7Action::obj_shelf);
    is.Field("obj_sink", &Stage7Action::obj_sink);
    is.Field("obj_freezer", &Stage7Action::obj_freezer);
    is.Field("obj_knife", &Stage7Action::obj_knife);
    is.Field("obj_bull_set", &Stage7Action::obj_bull_set);
    is.Field("obj_kobosi", &Stage7Action::obj_kobosi);
    is.Field("obj_player", &Stage7Action::obj_player);
    is.Field("obj_akabeko", &Stage7Action::obj_akabeko);
    is.Field("target_beko", &Stage7Action::target_beko);
    is.Field("obj_akabeko2", &Stage7Action::obj_akabeko2);
    is.Field("set_kobosi", &Stage7Action::set_kobosi);
    is.Field("obj_fork", &Stage7Action::obj_fork);
    is.Field("obj_boss", &Stage7Action::obj_boss);
    is.Field("target_boss", &Stage7Action::target_boss);
    is.Field("obj_door", &Stage7Action::obj_door);
    is.Handler("OnTapCostume", &Stage7Action::OnTapCostume);
    is.Handler("OnTapKobosi", &Stage7Action::OnTapKobosi);
    is.Handler("onTapKnife", &Stage7Action::onTapKnife);
    is.Handler("onTapFork", &Stage7Action::onTapFork);
    is.Handler("OnTapBoss", &Stage7Action::OnTapBoss);
    is.Handler("OnUseCostume", &Stage7Action::OnUseCostume);
    is.Handler("OnUseKobosi", &Stage7Action::OnUseKobosi);
    is.Handler("OnUseTableWare", &Stage7Action::OnUseTableWare);
    is.Handler("CheckTableware", &Stage7Action::CheckTableware);
  }

 private:
  void SetUp() override {
    PutIn(obj_locker, obj_bull_set, Const::TAG_MatadorCostume);
    PutIn(obj_sink, obj_knife, Const::TAG_Knife);
    PutIn(obj_freezer, obj_drink, Const::TAG_Drink);
    OnOpen(obj_door, &Stage7Action::OnClear);
    // Costume and kobosi share the target "obj_beko", which matches neither of the cow fields,
    // obj_akabeko and obj_akabeko2.
    OnUse(Const::TAG_MatadorCostume, "obj_beko", &Stage7Action::OnUseCostume);
    OnUse(Const::TAG_Kobosi, "obj_beko", &Stage7Action::OnUseKobosi);
    // No tap handler gives out this tag. It comes from CheckTableware.
    OnUse(Const::TAG_KnifeFork, "obj_boss", &Stage7Action::OnUseTableWare);
  }

  void OnFrame() override { CheckTableware(); }
  // Checking here instead of in the two tap handlers means that it does not matter whether knife
  // or fork is picked up first.
  void CheckTableware() { Combine({Const::TAG_Knife, Const::TAG_Fork}, Const::TAG_KnifeFork); }

  void OnTapCostume() { PickUp(obj_bull_set, Const::TAG_MatadorCostume); }
  void OnTapKobosi() { PickUp(obj_kobosi, Const::TAG_Kobosi); }
  void onTapKnife() { PickUp(obj_knife, Const::TAG_Knife); }
  void onTapFork() { PickUp(obj_fork, Const::TAG_Fork); }
  void OnTapBoss() { CaughtByBoss(obj_boss, ConstImage::c08_boss); }

  void OnUseKobosi() {
    Place(Const::TAG_Kobosi, set_kobosi);
    Swap(obj_akabeko, obj_akabeko2);
    PlaySEAfter(0.1f, SEConst::s_don);
  }

  void OnUseCostume() {
    Spend(Const::TAG_MatadorCostume, SEConst::s_put);
    obj_player->Show();
    After(1, &Stage7Action::doAkabekoMove);
  }

  Routine doAkabekoMove() {
    PlaySE(SEConst::s_egypt);
    // Either picture of the cow may be the one on show.
    MoveX(obj_akabeko2, target_beko, 0.3f);
    // The move above is not awaited, so both pictures travel together. They share a target and a
    // duration of 0.3 seconds, so waiting for this one covers both before the game over.
    co_await MoveX(obj_akabeko, target_beko, 0.3f);
    GameOverAfter(0, 8);
  }

  void OnUseTableWare() {
    Spend(Const::TAG_KnifeFork, SEConst::s_put);
    PlaySEAfter(0.1f, SEConst::s_hungry);
    SetCharaPicture(obj_boss, ConstImage::c12_boss);
    PlayClip(obj_boss);
    // Unlocking the door and lifting the mask wait for the end of the one-second move, so the
    // player cannot leave while the boss is still on his way.
    MoveY(obj_boss, target_boss, 1).OnComplete([this] {
      SetTappable(obj_door, true);
      Unmask();
    });
  }

  Ref<Object> obj_locker;
  Ref<Object> obj_shelf;
  Ref<Object> obj_sink;
  Ref<Object> obj_freezer;
  Ref<Object> obj_knife;
  Ref<Object> obj_bull_set;
  Ref<Object> obj_kobosi;
  Ref<Object> obj_player;
  Ref<Object> obj_akabeko;
  Ref<Object> target_beko;
  Ref<Object> obj_akabeko2;
  Ref<Object> set_kobosi;
  Ref<Object> obj_fork;
  Ref<Object> obj_boss;
  Ref<Object> target_boss;
};

}  // namespace

void RegisterStage7(ComponentRegistry& registry) { registry.Add<Stage7Action>(); }

}  // namespace nocturo

#include <algorithm>
#include <array>

#include "core/flow/stage_manager.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

struct Copy {
  const char* tag;
  const char* picture;
};

constexpr std::array<Copy, 3> kCopies = {{{Const::TAG_Copy1, ConstImage::m28_copypaper1},
                                          {Const::TAG_Copy2, ConstImage::m29_copypaper2},
                                          {Const::TAG_Copy3, ConstImage::m30_copypaper3}}};

// Three copies of the player's photograph draw the boss from his desk; the way out is a rope from the window.
class Stage3Action : public StageAction {
 public:
  Stage3Action() : StageAction({.stage = 3, .clearId = 2}) {}

  static void Describe(Schema<Stage3Action>& is) {
    is.Base<StageAction>();
    HasDrink(is);
    is.Field("obj_sink", &Stage3Action::obj_sink);
    is.Field("obj_rope", &Stage3Action::obj_rope);
    is.Field("obj_rope_set", &Stage3Action::obj_rope_set);
    is.Field("obj_freezer", &Stage3Action::obj_freezer);
    is.Field("obj_door", &Stage3Action::obj_door);
    is.Field("obj_boss", &Stage3Action::obj_boss);
    is.Field("obj_player", &Stage3Action::obj_player);
    is.Field("obj_otubone", &Stage3Action::obj_otubone);
    is.Field("obj_copy", &Stage3Action::obj_copy);
    is.Field("obj_copy_set", &Stage3Action::obj_copy_set);
    is.Field("ani_copying", &Stage3Action::ani_copying);
    is.Field("obj_rod1", &Stage3Action::obj_rod1);
    is.Field("obj_rod2", &Stage3Action::obj_rod2);
    is.Field("obj_rod3", &Stage3Action::obj_rod3);
    is.Field("obj_rod1_copy", &Stage3Action::obj_rod1_copy);
    is.Field("obj_rod2_copy", &Stage3Action::obj_rod2_copy);
    is.Field("obj_rod3_copy", &Stage3Action::obj_rod3_copy);
    is.Field("obj_window", &Stage3Action::obj_window);
    is.Field("obj_bossNg", &Stage3Action::obj_bossNg);
    is.Field("target_bossNg", &Stage3Action::target_bossNg);
    is.Field("obj_bossNg2", &Stage3Action::obj_bossNg2);
    is.Handler("OnTapCopy", &Stage3Action::OnTapCopy);
    is.Handler("OnTapCopyBtn", &Stage3Action::OnTapCopyBtn);
    is.Handler("OnTapRope", &Stage3Action::OnTapRope);
    is.Handler("OnTapBoss", &Stage3Action::OnTapBoss);
    is.Handler("OnOpenDoorAction", &Stage3Action::OnOpenDoorAction);
    is.Handler("OnUseRope", &Stage3Action::OnUseRope);
  }

 private:
  void SetUp() override {
    OnOpen(obj_door, &Stage3Action::OnOpenDoorAction);
    PutIn(obj_sink, obj_rope, Const::TAG_Rope);
    PutIn(obj_freezer, obj_drink, Const::TAG_Drink);
    TakesOneCopy(obj_rod1, obj_rod1_copy);
    TakesOneCopy(obj_rod2, obj_rod2_copy);
    TakesOneCopy(obj_rod3, obj_rod3_copy);
    OnUse(Const::TAG_Rope, "obj_window", &Stage3Action::OnUseRope).When([this] {
      return obj_window->Require<WindowAction>().IsOpen();
    });
  }

  void TakesOneCopy(Ref<Object> rod, Ref<Object> hung) {
    OnUse("item/copy*", rod->name, [this, hung](const Drop& drop) { setCopytoRod(hung, drop.tag); }).When([hung] {
      return !hung->IsShown();
    });
  }

  void OnOpenDoorAction() { Trap(kCaughtByColleague, 0.3f, obj_otubone); }
  void OnTapRope() { PickUp(obj_rope, Const::TAG_Rope); }

  void OnTapBoss() {
    PlayClip(obj_player);
    CaughtByBoss(obj_boss, ConstImage::c02_boss);
  }

  void OnTapCopy() {
    PlaySE(SEConst::s_set);
    Swap(obj_copy, obj_copy_set);
  }

  void OnTapCopyBtn() {
    if (!obj_copy_set->IsShown() || copyCount == kCopies.size()) return;
    Mask();
    PlaySE(SEConst::s_copy);
    SetObjectPicture(obj_copy_set, ConstImage::m27_copy_now);
    ani_copying->Show();
    After(3, &Stage3Action::copyEvent);
  }

  void copyEvent() {
    ani_copying->Hide();
    Gain(kCopies[copyCount++].tag);
    const bool isLast = copyCount == kCopies.size();
    SetObjectPicture(obj_copy_set, isLast ? ConstImage::m26_copy_end : ConstImage::m27_copy_playerset);
    if (isLast) StageManager::SetItemLibrary(Const::ItemLibCopyPapers);
  }

  void setCopytoRod(Ref<Object> hung, const std::string& tag) {
    SetObjectPicture(hung, std::ranges::find(kCopies, tag, &Copy::tag)->picture);
    Place(tag, hung, nullptr, SEConst::s_set);
    if (obj_rod1_copy->IsShown() && obj_rod2_copy->IsShown() && obj_rod3_copy->IsShown()) Start(doBossComes());
  }

  Routine doBossComes() {
    Mask();
    PlaySE(SEConst::s_ex);
    obj_bossNg->Show();
    co_await MoveX(obj_bossNg, target_bossNg, 0.7f);
    Swap(obj_bossNg, obj_bossNg2);
    obj_boss->Hide();
    PlaySE(SEConst::s_bouzen);
    Unmask();
  }

  void OnUseRope() {
    Spend(Const::TAG_Rope);
    obj_rope_set->Show();
    if (obj_boss->IsShown()) return OnTapBoss();
    OnClear();
  }

  Ref<Object> obj_sink, obj_rope, obj_rope_set;
  Ref<Object> obj_freezer;
  Ref<Object> obj_boss, obj_player;
  Ref<Object> obj_otubone;
  Ref<Object> obj_copy, obj_copy_set, ani_copying;
  Ref<Object> obj_rod1, obj_rod2, obj_rod3;
  Ref<Object> obj_rod1_copy, obj_rod2_copy, obj_rod3_copy;
  Ref<Object> obj_window;
  Ref<Object> obj_bossNg, target_bossNg, obj_bossNg2;
  std::size_t copyCount = 0;
};

}  // namespace

void RegisterStage3(ComponentRegistry& registry) { registry.Add<Stage3Action>(); }

}  // namespace nocturo

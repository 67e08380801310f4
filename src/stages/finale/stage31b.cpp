/*
 * A stage in which a bag found in a locker is used on the boss, who then walks off. SetUp fills
 * the lockers, masks the stage and starts startStage, which unmasks it when the opening is over.
 * Using the bag starts doBossAct, which awaits setPagePosition for the change of page. The stage
 * ends by calling ScreenFader, not by a clear.
 */
#include "core/flow/scene_fader.h"
#include "core/flow/screen_fader.h"
#include "core/flow/stage_manager.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The first day at the new job: a bag of cakes from the lockers lures the idle boss away.
class Stage31bAction : public StageAction {
 public:
  static void Describe(Schema<Stage31bAction>& is) {
    is.Base<StageAction>();
    is.Field("obj_locker", &Stage31bAction::obj_locker);
    is.Field("obj_locker2", &Stage31bAction::obj_locker2);
    is.Field("obj_locker3", &Stage31bAction::obj_locker3);
    is.Field("obj_saenai", &Stage31bAction::obj_saenai);
    is.Field("obj_hair", &Stage31bAction::obj_hair);
    is.Field("obj_banana", &Stage31bAction::obj_banana);
    is.Field("obj_drinks", &Stage31bAction::obj_drinks);
    is.Field("obj_paperbag", &Stage31bAction::obj_paperbag);
    is.Field("obj_boss", &Stage31bAction::obj_boss);
    is.Field("obj_boss2", &Stage31bAction::obj_boss2);
    is.Field("target_boss", &Stage31bAction::target_boss);
    is.Field("obj_door", &Stage31bAction::obj_door);
    is.Field("obj_boss3", &Stage31bAction::obj_boss3);
    is.Field("target_boss3", &Stage31bAction::target_boss3);
    is.Field("obj_root", &Stage31bAction::obj_root);
    is.Field("screenItem", &Stage31bAction::screenItem);
    is.Field("screenPager", &Stage31bAction::screenPager);
    is.Handler("onTapKamiBag", &Stage31bAction::onTapKamiBag);
  }

  void OnCreate() override {
    StageManager::StageNumber = Const::STAGE_SP;
    StageAction::OnCreate();
  }

 private:
  // The stage brings its own sound instead: startStage plays s_office.
  bool PlaysStageMusic() const override { return false; }

  void SetUp() override {
    OnUse(Const::TAG_PaperBag, "obj_boss", &Stage31bAction::OnUsePaperBag);
    PutIn(obj_locker, obj_saenai);
    PutIn(obj_locker2, obj_hair);
    // Only the bag is put in with a tag. OnUse, PickUp and Spend refer to it by the same tag, so
    // all of them must agree.
    PutIn(obj_locker2, obj_paperbag, Const::TAG_PaperBag);
    PutIn(obj_locker3, obj_banana);
    for (const Ref<Object>& drink : obj_drinks) PutIn(obj_locker3, drink);
    // The mask stays until the end of startStage, six seconds later, so that routine has to run
    // through for the stage to become playable.
    Mask();
    Start(startStage());
  }

  Routine startStage() {
    SoundControl::Instance().playSE(SEConst::s_office, true);
    co_await Seconds(3);
    SetCharaPicture(obj_boss, ConstImage::c_sp18_boss_hima2);
    co_await Seconds(3);
    ShowControls(true);
    Unmask();
  }

  void onTapKamiBag() { PickUp(obj_paperbag, Const::TAG_PaperBag); }

  void OnUsePaperBag() {
    Spend(Const::TAG_PaperBag, SEConst::s_put);
    Start(doBossAct());
  }

  Routine doBossAct() {
    co_await Seconds(1);
    Swap(obj_boss, obj_boss2);
    co_await Seconds(1);
    // obj_boss2 is a separate object from obj_boss, so the swap has to come before the move for
    // the walk to be seen.
    MoveX(obj_boss2, target_boss, 1);
    co_await Seconds(1);
    co_await setPagePosition();
  }

  // Behind the curtain the office gives way to the corridor that lies under it.
  Routine setPagePosition() {
    const Ref<Object> curtain = gameOverMask->Owner();
    SceneFader::Instance()->FadeOut(curtain, 1);
    // The wait equals the fade-out. The scroll, the swap to obj_boss3 and the hiding of obj_root
    // all come after it, or the player would see the scenery change.
    co_await Seconds(1);
    snapScroll->ScrollTo(1, 0);
    co_await Seconds(1);
    Swap(obj_boss2, obj_boss3);
    obj_root->Hide();
    ShowControls(false);
    SceneFader::Instance()->FadeIn(curtain, 1, false);
    // The boss sets off while the curtain is still lifting: the fade-in runs from 0 to 1 second,
    // his move from 0.2 to 1.2.
    co_await Seconds(0.2f);
    MoveY(obj_boss3, target_boss3, 1);
    co_await Seconds(1);
    obj_door->Require<UnlockedDoorAction>().OnTapDoorNoEffect();
    co_await Seconds(1);
    obj_boss3->Hide();
    co_await Seconds(1);
    ScreenFader::Instance()->StartFadeSP_c();
  }

  void ShowControls(bool shown) {
    screenItem->SetShown(shown);
    screenPager->SetShown(shown);
  }

  Ref<Object> obj_locker;
  Ref<Object> obj_locker2;
  Ref<Object> obj_locker3;
  Ref<Object> obj_saenai;
  Ref<Object> obj_hair;
  Ref<Object> obj_banana;
  std::vector<Ref<Object>> obj_drinks;
  Ref<Object> obj_paperbag;
  Ref<Object> obj_boss;
  Ref<Object> obj_boss2;
  Ref<Object> target_boss;
  Ref<Object> obj_boss3;
  Ref<Object> target_boss3;
  Ref<Object> obj_root;
  Ref<Object> screenItem;
  Ref<Object> screenPager;
};

}  // namespace

void RegisterStage31b(ComponentRegistry& registry) { registry.Add<Stage31bAction>(); }

}  // namespace nocturo

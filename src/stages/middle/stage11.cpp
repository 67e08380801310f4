/*
 * Stages a wrestling bout that the player sets up in two drops: the boss on the ring, then the
 * elbow pad on the boss standing there. The second drop plays one clip, whose events make the
 * sounds in a separate component, while a timer in the stage shows the key. Until then the locker
 * and the window are traps, and the megaphone ends the game too.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

constexpr int kMegaphoneBlast = 9;
constexpr int kTigerAtTheWindow = 11;
constexpr int kWrestlerInTheLocker = 12;
// Should cover the clip on obj_anim. The key comes from this timer and not from a clip event, so a
// change to the clip's length does not move it.
constexpr float kBoutSeconds = 4.5f;

// The sounds of the bout, called by its clip.
class ST11AnimEvent : public Component {
 public:
  static void Describe(Schema<ST11AnimEvent>& is) {
    is.Handler("Event1", &ST11AnimEvent::Event1);
    is.Handler("Event2", &ST11AnimEvent::Event2);
    is.Handler("Event3", &ST11AnimEvent::Event3);
  }

 private:
  void Event1() { PlaySE(SEConst::s_gong); }
  void Event2() { PlaySE(SEConst::s_boss); }
  void Event3() { PlaySE(SEConst::s_gong2); }
};

// The wrestling hall: in the ring and with an elbow pad on, the boss takes on the champion, and loses the key.
class Stage11Action : public StageAction {
 public:
  Stage11Action() : StageAction({.stage = 11, .clearId = 9}) {}

  static void Describe(Schema<Stage11Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    is.Field("obj_boss", &Stage11Action::obj_boss);
    is.Field("obj_boss_set", &Stage11Action::obj_boss_set);
    is.Field("obj_locker", &Stage11Action::obj_locker);
    is.Field("obj_vumble", &Stage11Action::obj_vumble);
    is.Field("obj_window", &Stage11Action::obj_window);
    is.Field("obj_supporter", &Stage11Action::obj_supporter);
    is.Field("obj_anim", &Stage11Action::obj_anim);
    is.Field("obj_anim_boss", &Stage11Action::obj_anim_boss);
    is.Field("obj_anim_butcher", &Stage11Action::obj_anim_butcher);
    is.Handler("OnTapBoss", &Stage11Action::OnTapBoss);
    is.Handler("OnTapSupporter", &Stage11Action::OnTapSupporter);
    is.Handler("OnOpenLockerAction", &Stage11Action::OnOpenLockerAction);
    is.Handler("OnWindowAct", &Stage11Action::OnWindowAct);
    is.Handler("OnUseMegaPhone", &Stage11Action::OnUseMegaPhone);
  }

 private:
  void SetUp() override {
    ExitByKey();
    // Put in without an item tag, unlike things meant for picking up: opening this locker springs
    // the trap bound on the next line.
    PutIn(obj_locker, obj_vumble);
    OnOpen(obj_locker, &Stage11Action::OnOpenLockerAction);
    OnOpen(obj_window, &Stage11Action::OnWindowAct);
    OnUse(Const::TAG_Boss19, "obj_ring", &Stage11Action::OnUseBoss);
    // The target is the boss in the ring, not obj_boss, so the pad comes second, after OnUseBoss
    // has put obj_boss_set there.
    OnUse(Const::TAG_Supporter, "obj_boss_set", &Stage11Action::OnUseSupporter);
  }

  // The wrestlers' poses differ in size.
  void OnFrame() override {
    // Resizing is needed just while the clip runs. It is repeated each frame because the pose can
    // change at any moment of the clip, and a single call at its start would fit the first pose
    // alone.
    if (!obj_anim->Require<Animator>().IsActiveAndEnabled()) return;
    for (const auto& wrestler : {obj_anim_boss, obj_anim_butcher}) wrestler->Require<Image>().SetNativeSize();
  }

  void OnOpenLockerAction() { Trap(kWrestlerInTheLocker, 0.2f); }
  void OnWindowAct() { Trap(kTigerAtTheWindow, 0.2f); }
  void OnTapBoss() { PickUp(obj_boss, Const::TAG_Boss19); }
  void OnTapSupporter() { PickUp(obj_supporter, Const::TAG_Supporter); }
  void OnUseBoss() { Place(Const::TAG_Boss19, obj_boss_set); }

  void OnUseMegaPhone() {
    Spend(Const::TAG_Megaphone);
    Caught(kMegaphoneBlast);
  }

  void OnUseSupporter() {
    Spend(Const::TAG_Supporter);
    PlayClip(obj_anim);
    // The wait starts together with the clip, so the key appears and the mask goes 4.5 seconds
    // after the pad is used, whatever the clip is doing by then.
    After(kBoutSeconds, [this] {
      obj_key->Show();
      Unmask();
    });
  }

  Ref<Object> obj_boss;
  Ref<Object> obj_boss_set;
  Ref<Object> obj_locker;
  Ref<Object> obj_vumble;
  Ref<Object> obj_window;
  Ref<Object> obj_supporter;
  Ref<Object> obj_anim, obj_anim_boss, obj_anim_butcher;
};

}  // namespace

void RegisterStage11(ComponentRegistry& registry) {
  registry.Add<Stage11Action>();
  registry.Add<ST11AnimEvent>();
}

}  // namespace nocturo

/*
 * Plays out a film set in which each right drop opens the way to the next. The glasses dropped on
 * obj_saenai start transformHero, a tap on the result gives TAG_Hero, and spending that on
 * obj_crack uncovers the robot. The robot goes on setarea_mech and the spoon then starts the
 * fight, at the end of which doAnim17SE calls OnClear, with no key or door involved. The longer
 * scenes are coroutines whose waits keep sounds and pictures in time with the animations.
 */
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// This number is passed to Caught, the three after it to GameOverAfter.
constexpr int kLineDrive = 14;
constexpr int kBentSpoon = 33;
constexpr int kHeroBeaten = 34;
constexpr int kMonsterWoken = 35;
constexpr int kTransformFlashes = 4;

// The film studio: glasses make a hero of the plain colleague, he digs out the robot, and the robot beats the monster.
class Stage27Action : public StageAction {
 public:
  Stage27Action() : StageAction({.stage = 27, .clearId = 23, .delay = 1}) {}

  static void Describe(Schema<Stage27Action>& is) {
    is.Base<StageAction>();
    is.Field("obj_boss", &Stage27Action::obj_boss);
    is.Field("obj_saenai", &Stage27Action::obj_saenai);
    is.Field("obj_saenai2", &Stage27Action::obj_saenai2);
    is.Field("obj_saenai3", &Stage27Action::obj_saenai3);
    is.Field("obj_locker1", &Stage27Action::obj_locker1);
    is.Field("obj_locker2", &Stage27Action::obj_locker2);
    is.Field("obj_saenai4", &Stage27Action::obj_saenai4);
    is.Field("obj_hero_pre", &Stage27Action::obj_hero_pre);
    is.Field("obj_saenai_hero", &Stage27Action::obj_saenai_hero);
    is.Field("ani_hero_run", &Stage27Action::ani_hero_run);
    is.Field("obj_hero_punch", &Stage27Action::obj_hero_punch);
    is.Field("obj_base", &Stage27Action::obj_base);
    is.Field("obj_mech", &Stage27Action::obj_mech);
    is.Field("obj_mech_set", &Stage27Action::obj_mech_set);
    is.Field("obj_spoon", &Stage27Action::obj_spoon);
    is.Field("obj_glass", &Stage27Action::obj_glass);
    is.Field("obj_kaiju", &Stage27Action::obj_kaiju);
    is.Field("obj_kaiju2", &Stage27Action::obj_kaiju2);
    is.Field("anim16", &Stage27Action::anim16);
    is.Field("anim16_img", &Stage27Action::anim16_img);
    is.Field("anim17", &Stage27Action::anim17);
    is.Field("obj_mech_end", &Stage27Action::obj_mech_end);
    is.Field("obj_kaiju_end", &Stage27Action::obj_kaiju_end);
    is.Field("target_mech", &Stage27Action::target_mech);
    is.Handler("OnTapSpoon", &Stage27Action::OnTapSpoon);
    is.Handler("OnTapHeroglass", &Stage27Action::OnTapHeroglass);
    is.Handler("OnTapHero", &Stage27Action::OnTapHero);
    is.Handler("OnTapMech", &Stage27Action::OnTapMech);
    is.Handler("OnTapKaiju", &Stage27Action::OnTapKaiju);
    is.Handler("OnOpenLockerAction", &Stage27Action::OnOpenLockerAction);
    is.Handler("OnUseSpoon", &Stage27Action::OnUseSpoon);
    is.Handler("OnUseHeroglass", &Stage27Action::OnUseHeroglass);
    is.Handler("OnUseHerotoCrack", &Stage27Action::OnUseHerotoCrack);
    is.Handler("OnUseHerotoKaiju", &Stage27Action::OnUseHerotoKaiju);
    is.Handler("OnUseMech", &Stage27Action::OnUseMech);
    is.Handler("OnUseSpoontoMech", &Stage27Action::OnUseSpoontoMech);
    is.Handler("OnUseBall2Pelgar", &Stage27Action::OnUseBall2Pelgar);
  }

 private:
  void SetUp() override {
    PutIn(obj_locker1, obj_boss);
    OnOpen(obj_locker1, &Stage27Action::OnOpenLockerAction);
    PutIn(obj_locker2, obj_saenai);
    // The spoon has two targets and is spent by either: on obj_saenai it loses, on obj_mech_set it
    // starts the robot. The hero is bound in the same way, with obj_crack as the right choice and
    // obj_superkaiju as the losing one.
    OnUse(Const::TAG_Spoon, "obj_saenai", &Stage27Action::OnUseSpoon);
    OnUse(Const::TAG_HeroGlass, "obj_saenai", &Stage27Action::OnUseHeroglass);
    OnUse(Const::TAG_Hero, "obj_crack", &Stage27Action::OnUseHerotoCrack);
    OnUse(Const::TAG_Hero, "obj_superkaiju", &Stage27Action::OnUseHerotoKaiju);
    OnUse(Const::TAG_MechKaiju, "setarea_mech", &Stage27Action::OnUseMech);
    OnUse(Const::TAG_Spoon, "obj_mech_set", &Stage27Action::OnUseSpoontoMech);
  }

  // The scene must list the plain colleague first and the hero second; at() throws
  // std::out_of_range if the entry is missing.
  Ref<Object> Colleague() const { return obj_saenai_hero.at(0); }
  Ref<Object> Hero() const { return obj_saenai_hero.at(1); }

  void OnTapSpoon() { PickUp(obj_spoon, Const::TAG_Spoon); }
  void OnTapHeroglass() { PickUp(obj_glass, Const::TAG_HeroGlass); }
  void OnTapMech() { PickUp(obj_mech, Const::TAG_MechKaiju); }

  void OnTapHero() {
    // Masked at once, so that a second tap cannot come in while the hero changes from a figure in
    // the scene to an item.
    Mask();
    PlaySE(SEConst::s_hero);
    Hero()->Hide();
    ShowPopup(Const::TAG_Hero);
  }

  // SetUp puts obj_boss in obj_locker1, so opening that locker is a loss each time.
  void OnOpenLockerAction() { Trap(kCaughtByBoss, 0.2f); }

  void OnTapKaiju() {
    // There is no Unmask on this path, since the tap ends in a game over. The picture changes
    // after 1 second and GameOverAfter is given 2, which leaves the roused monster on view for
    // about a second.
    Mask();
    PlayClip(obj_kaiju);
    After(1, [this] {
      PlaySE(SEConst::s_kaijyu);
      Swap(obj_kaiju, obj_kaiju2);
    });
    GameOverAfter(2, kMonsterWoken);
  }

  void OnUseSpoon() {
    Spend(Const::TAG_Spoon, SEConst::s_set);
    Swap(obj_saenai, obj_saenai2);
    // Both timers start at the drop: the third picture comes at 1 second, and the 2 given to
    // GameOverAfter leaves time to see it.
    After(1, [this] { Swap(obj_saenai2, obj_saenai3); });
    GameOverAfter(2, kBentSpoon);
  }

  void OnUseHeroglass() {
    Spend(Const::TAG_HeroGlass, SEConst::s_set);
    Start(transformHero());
  }

  Routine transformHero() {
    Swap(obj_saenai, obj_saenai4);
    co_await Seconds(1);
    Swap(obj_saenai4, obj_hero_pre);
    co_await Seconds(1);
    obj_hero_pre->Hide();
    // Four flashes of 0.4 seconds take 1.6, or 3.6 with the two waits before. Each round ends on
    // Hero(), so he is the figure left standing to be tapped.
    for (int flash = 0; flash < kTransformFlashes; ++flash) {
      Swap(Hero(), Colleague());
      co_await Seconds(0.2f);
      Swap(Colleague(), Hero());
      co_await Seconds(0.2f);
    }
    // SetUp filled this locker with obj_saenai, who has been swapped away by now, so the locker's
    // state is brought into line with that.
    obj_locker2->Require<LockerAction>().SetItemStateTaken(Const::ITEM_NONE);
    PlaySE(SEConst::s_transform);
    Unmask();
  }

  void OnUseHerotoCrack() {
    // The hero is used up here, so he is no longer at hand for the monster; the robot found behind
    // the crack takes over that part.
    Spend(Const::TAG_Hero);
    Start(doHeroPunch());
  }

  Routine doHeroPunch() {
    ani_hero_run->Show();
    co_await Seconds(1);
    // The run lasts 1 second and the punch 2, so the wall gives way 3 seconds after the start.
    // obj_mech is shown in the same step as Unmask and can be tapped from then on.
    Swap(ani_hero_run, obj_hero_punch);
    PlaySE(SEConst::s_hero);
    co_await Seconds(2);
    PlaySE(SEConst::s_crush);
    Swap(obj_hero_punch, obj_base);
    obj_mech->Show();
    Unmask();
  }

  void OnUseHerotoKaiju() {
    Spend(Const::TAG_Hero);
    Start(doHero1());
  }

  Routine doHero1() {
    Swap(obj_kaiju, anim16_img);
    PlayFrames(anim16);
    PlaySE(SEConst::s_hero);
    // The sounds are cued by hand against anim16: the beam at 0.5 seconds, the reply at 0.5 + 1.6
    // = 2.1, the fall at 4.7, and the game over is called at 6.2. Changing one wait shifts all the
    // later cues.
    co_await Seconds(0.5f);
    PlaySE(SEConst::s_beam);
    co_await Seconds(1.6f);
    PlaySE(SEConst::s_kaijyu_beam);
    co_await Seconds(2.6f);
    PlaySE(SEConst::s_taoreru);
    co_await Seconds(1.5f);
    GameOverAfter(1, kHeroBeaten);
  }

  // nullptr stands where the object to hide would go, as nothing is replaced here; it cannot be
  // left out because the sound comes after it.
  void OnUseMech() { Place(Const::TAG_MechKaiju, obj_mech_set, nullptr, SEConst::s_meka); }

  void OnUseSpoontoMech() {
    Spend(Const::TAG_Spoon, SEConst::s_meka_startup);
    // Both still figures are hidden because anim17 shows the fight in their place. The frames and
    // the sound coroutine are started together, and the waits there count from this moment.
    obj_kaiju->Hide();
    obj_mech_set->Hide();
    PlayFrames(anim17);
    Start(doAnim17SE());
  }

  Routine doAnim17SE() {
    co_await Seconds(2.2f);
    PlaySE(SEConst::s_kaijyu_beam);
    co_await Seconds(1.3f);
    PlaySE(SEConst::s_full_laser);
    co_await Seconds(1.2f);
    PlaySE(SEConst::s_taoreru);
    co_await Seconds(1);
    // By now 2.2 + 1.3 + 1.2 + 1 = 5.7 seconds have passed and the fight is over. Separate end
    // figures replace the frames, so that the robot can be moved without the monster.
    Swap(anim17, obj_mech_end);
    obj_kaiju_end->Show();
    PlaySE(SEConst::s_meka_startup);
    co_await Seconds(2);
    PlaySE(SEConst::s_rocket);
    // Awaited so that the robot has left before the stage is cleared, at 5.7 + 2 + 1 = 8.7
    // seconds. Without the co_await, OnClear would run while it is still on its way.
    co_await MoveY(obj_mech_end, target_mech, 1);
    OnClear();
  }

  void OnUseBall2Pelgar() {
    Spend(Const::TAG_Ball);
    Caught(kLineDrive);
  }

  Ref<Object> obj_boss;
  Ref<Object> obj_locker1, obj_locker2;
  Ref<Object> obj_saenai, obj_saenai2, obj_saenai3, obj_saenai4, obj_hero_pre;
  // Read through Colleague() and Hero(), so the meaning of each index is settled in one place.
  std::vector<Ref<Object>> obj_saenai_hero;
  Ref<Object> ani_hero_run, obj_hero_punch, obj_base;
  Ref<Object> obj_mech, obj_mech_set, obj_mech_end, target_mech;
  Ref<Object> obj_spoon, obj_glass;
  Ref<Object> obj_kaiju, obj_kaiju2, obj_kaiju_end;
  Ref<Object> anim16, anim16_img, anim17;
};

}  // namespace

// The class sits in an anonymous namespace, so other sources reach it only by way of this
// function.
void RegisterStage27(ComponentRegistry& registry) { registry.Add<Stage27Action>(); }

}  // namespace nocturo

/*
 * Leads from dressing two people to a dance whose lights follow the player's view. When obj_boss
 * and obj_otu have both been given the right item, checkItemSet walks them in and sets
 * isReadyDance. From then on OnFrame, through checkDance, starts the dance as soon as its page is
 * in view and at rest. After that isDiscoMode and isDisabledDisco say whether the lights are on or
 * were put out by scrolling away, and enableLight runs as a coroutine until blackBG is hidden.
 */
#include <array>

#include "core/sound/bgm_manager.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// Compared with snapScroll->hIndex in checkDance, so it has to follow if the pages of the scene
// are rearranged.
constexpr int kDancePage = 2;

struct Sweep {
  float degrees;  // clockwise
  float seconds;
};
// Entry i drives lightBeam[i], so the scene must supply at least four beams. Unequal angles and
// times keep them out of step: the first turns at 535 / 3, about 178 degrees a second, the second
// at 805 / 2, about 402.
constexpr std::array<Sweep, 4> kBeamSweeps{{{535, 3}, {805, 2}, {700, 3.5f}, {465, 2.5f}}};

// The disco: dressed as on the poster, the boss and the colleague dance until the key falls.
class Stage22Action : public StageAction {
 public:
  Stage22Action() : StageAction({.stage = 22, .clearId = 18, .delay = 0.5f}) {}

  static void Describe(Schema<Stage22Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    HasDrink(is);
    is.Field("obj_boss", &Stage22Action::obj_boss);
    is.Field("obj_boss2", &Stage22Action::obj_boss2);
    is.Field("obj_boss_angry", &Stage22Action::obj_boss_angry);
    is.Field("obj_otu", &Stage22Action::obj_otu);
    is.Field("obj_otu2", &Stage22Action::obj_otu2);
    is.Field("obj_otu_angry", &Stage22Action::obj_otu_angry);
    is.Field("obj_aniboss1", &Stage22Action::obj_aniboss1);
    is.Field("obj_aniotu1", &Stage22Action::obj_aniotu1);
    is.Field("target_aniboss", &Stage22Action::target_aniboss);
    is.Field("target_aniotu", &Stage22Action::target_aniotu);
    is.Field("boss_dance", &Stage22Action::boss_dance);
    is.Field("otu_dance", &Stage22Action::otu_dance);
    is.Field("obj_jurisen1", &Stage22Action::obj_jurisen1);
    is.Field("obj_jurisen2", &Stage22Action::obj_jurisen2);
    is.Field("obj_wig1", &Stage22Action::obj_wig1);
    is.Field("obj_wig2", &Stage22Action::obj_wig2);
    is.Field("obj_clock1", &Stage22Action::obj_clock1);
    is.Field("obj_clock2", &Stage22Action::obj_clock2);
    is.Field("obj_clock3", &Stage22Action::obj_clock3);
    is.Field("target_clock", &Stage22Action::target_clock);
    is.Field("blackBG", &Stage22Action::blackBG);
    is.Field("lightFloor", &Stage22Action::lightFloor);
    is.Field("lightMini", &Stage22Action::lightMini);
    is.Field("lightBeam", &Stage22Action::lightBeam);
    is.Handler("OnTapJurisen1", &Stage22Action::OnTapJurisen1);
    is.Handler("OnTapJurisen2", &Stage22Action::OnTapJurisen2);
    is.Handler("OnTapWigGreen", &Stage22Action::OnTapWigGreen);
    is.Handler("OnTapWigRed", &Stage22Action::OnTapWigRed);
    is.Handler("OnTapClock1", &Stage22Action::OnTapClock1);
    is.Handler("OnTapClock2", &Stage22Action::OnTapClock2);
    is.Handler("OnTapClock3", &Stage22Action::OnTapClock3);
  }

 private:
  void SetUp() override {
    ExitByKey();
    OnUse(Const::TAG_GreenWig, "obj_boss", &Stage22Action::OnUseGreenWigToBoss);
    OnUse(Const::TAG_RedWig, "obj_boss", &Stage22Action::OnUseRedWigToBoss);
    OnUse(Const::TAG_Jurisen1, "obj_otu", &Stage22Action::OnUseJurisen1toOtu);
    OnUse(Const::TAG_Jurisen2, "obj_otu", &Stage22Action::OnUseJurisen2toOtu);
  }

  void OnFrame() override { checkDance(); }

  // Ends what the dance left running before the base class takes over: StartDance stopped the
  // music and started a sound of its own, and the beams may still be turning on tweens.
  void OnClear() override {
    PlayStageMusic();
    StopSE();
    CancelAllTweens();
    StageAction::OnClear();
  }

  void OnTapWigGreen() { PickUp(obj_wig1, Const::TAG_GreenWig); }
  void OnTapWigRed() { PickUp(obj_wig2, Const::TAG_RedWig); }
  void OnTapJurisen1() { PickUp(obj_jurisen1, Const::TAG_Jurisen1); }

  // The second fan lies in the wreck of the clock, and the two go together.
  void OnTapJurisen2() {
    obj_clock3->Hide();
    PickUp(obj_jurisen2, Const::TAG_Jurisen2);
  }

  void OnTapClock1() {
    // The mask spans the fall, so a second tap cannot start another move on the same clock. It
    // takes three taps in all: the first drops it, the second cracks it further, the third yields
    // the fan.
    Mask();
    MoveY(obj_clock1, target_clock, 0.3f).Easing(Ease::In).OnComplete([this] {
      Crack(obj_clock1, obj_clock2);
      Unmask();
    });
  }

  void OnTapClock2() { Crack(obj_clock2, obj_clock3); }

  void OnTapClock3() {
    // Tapping the wreck does the same as tapping the fan in it, so both paths hide obj_clock3 and
    // pick up one and the same item.
    OnTapJurisen2();
    Unmask();
  }

  static void Crack(Ref<Object> clock, Ref<Object> cracked) {
    PlaySE(SEConst::s_glass_crack);
    Swap(clock, cracked);
  }

  // One item of each pair is wrong: the green wig and the first fan go to Offend and lose, the red
  // wig and the second fan go to Dress. Only Dress calls checkItemSet.
  void OnUseGreenWigToBoss() { Offend(Const::TAG_GreenWig, obj_boss, obj_boss_angry); }
  void OnUseRedWigToBoss() { Dress(Const::TAG_RedWig, obj_boss, obj_boss2); }
  void OnUseJurisen1toOtu() { Offend(Const::TAG_Jurisen1, obj_otu, obj_otu_angry); }
  void OnUseJurisen2toOtu() { Dress(Const::TAG_Jurisen2, obj_otu, obj_otu2); }

  void Offend(const std::string& tag, Ref<Object> person, Ref<Object> offended) {
    Spend(tag);
    Swap(person, offended);
    Caught(24);
  }

  void Dress(const std::string& tag, Ref<Object> person, Ref<Object> dressed) {
    // Place must come first, as checkItemSet looks at whether the dressed figure is shown.
    Place(tag, dressed, person);
    checkItemSet();
  }

  void checkItemSet() {
    // The first person to be dressed returns here, because the other's dressed picture is not up
    // yet; the second gets through, whichever it is. Both pictures are hidden below, so the
    // condition no longer holds afterwards.
    if (!obj_boss2->IsShown() || !obj_otu2->IsShown()) return;
    Mask();
    obj_boss2->Hide();
    obj_otu2->Hide();
    PlayFrames(obj_aniboss1);
    PlayFrames(obj_aniotu1);
    PlaySEAfter(1.2f, SEConst::s_walk);
    MoveX(obj_aniboss1, target_aniboss, 2).Delay(1.2f);
    // Both moves have the same delay and length, 1.2 + 2 = 3.2 seconds, so one completion callback
    // serves for the two. If they are made to differ, it belongs on the longer one.
    MoveX(obj_aniotu1, target_aniotu, 2).Delay(1.2f).OnComplete([this] {
      Unmask();
      isReadyDance = true;
    });
  }

  // The dance waits for the player to look, and its lights burn only while they do.
  void checkDance() {
    const bool isWatched = snapScroll->hIndex == kDancePage;
    // StartDance clears isReadyDance, so this does not fire again on the next frame. Waiting for
    // the drag to end keeps the dance from starting while the page is still being pulled.
    if (isWatched && isReadyDance && !snapScroll->isDragging()) StartDance();
    // The flags make these two lines act on a change of page and not on every frame: disableLight
    // clears isDiscoMode, enableLight clears isDisabledDisco. Before the dance both are false, so
    // passing the page lights nothing.
    if (!isWatched && isDiscoMode) disableLight();
    if (isWatched && isDisabledDisco) Start(enableLight());
  }

  void StartDance() {
    Mask();
    isReadyDance = false;
    BgmManager::Instance()->StopImmediately();
    PlayFrames(boss_dance);
    PlayFrames(otu_dance);
    // The lights go on past this point, so the player may scroll away and back with the key
    // already out.
    After(5.6f, [this] {
      obj_key->Show();
      PlaySE(SEConst::s_keydrop);
      Unmask();
    });
    SoundControl::Instance().playSE(SEConst::s_bubble, true);
    Start(enableLight());
  }

  Routine enableLight() {
    isDiscoMode = true;
    // Cleared before the first wait, so that checkDance does not start another run on the frames
    // that follow.
    isDisabledDisco = false;
    blackBG->Show();
    // Even if the lights are back on by its next step, this run ends once they have been off.
    const auto isOn = [this, timesOff = blackBG->HideCount()] { return blackBG->HideCount() == timesOff; };

    // The player can scroll off during the one-frame wait, so isOn is tested before each beam. A
    // run that began at a HideCount of 2 finds 3 after disableLight and stops, while a newer run,
    // which noted 3, carries on.
    for (std::size_t i = 0; i < kBeamSweeps.size() && isOn(); ++i) {
      // A cancelled tween may leave the beam at any angle, so each run starts it again from 0.
      lightBeam[i]->rotation = 0;
      lightBeam[i]->Show();
      Rotate(lightBeam[i], kBeamSweeps[i].degrees, kBeamSweeps[i].seconds).PingPong();
      co_await NextFrame();
    }
    // lit goes 0, 1, 0, 1 and 1 - lit is the light to put out: light 1 gives way to 0, then 0.4
    // seconds later 0 to 1. Both vectors need two entries. A run that is over can linger for up to
    // 0.4 seconds, but it tests isOn before touching a light again.
    for (int lit = 0; isOn(); lit = 1 - lit) {
      Swap(lightFloor[1 - lit], lightFloor[lit]);
      Swap(lightMini[1 - lit], lightMini[lit]);
      co_await Seconds(0.4f);
    }
  }

  void disableLight() {
    isDiscoMode = false;
    isDisabledDisco = true;
    // This stops the beams but not the enableLight coroutine. That one ends because of the
    // blackBG->Hide() below, which changes HideCount; without it the old run would go on swapping
    // lights.
    CancelAllTweens();
    blackBG->Hide();
    for (const auto& lights : {lightFloor, lightMini, lightBeam}) {
      for (const Ref<Object>& light : lights) light->Hide();
    }
  }

  Ref<Object> obj_boss;
  Ref<Object> obj_boss2;
  Ref<Object> obj_boss_angry;
  Ref<Object> obj_otu;
  Ref<Object> obj_otu2;
  Ref<Object> obj_otu_angry;
  Ref<Object> obj_aniboss1;
  Ref<Object> obj_aniotu1;
  Ref<Object> target_aniboss;
  Ref<Object> target_aniotu;
  Ref<Object> boss_dance;
  Ref<Object> otu_dance;
  Ref<Object> obj_jurisen1;
  Ref<Object> obj_jurisen2;
  Ref<Object> obj_wig1;
  Ref<Object> obj_wig2;
  Ref<Object> obj_clock1;
  Ref<Object> obj_clock2;
  Ref<Object> obj_clock3;
  Ref<Object> target_clock;
  Ref<Object> blackBG;
  std::vector<Ref<Object>> lightFloor;
  std::vector<Ref<Object>> lightMini;
  std::vector<Ref<Object>> lightBeam;
  // True from the end of the walk-in until StartDance.
  bool isReadyDance = false;
  // This flag and the next are set in opposite ways by enableLight and disableLight, so they are
  // not both true between calls, and both stay false until the dance starts.
  bool isDiscoMode = false;
  bool isDisabledDisco = false;
};

}  // namespace

void RegisterStage22(ComponentRegistry& registry) { registry.Add<Stage22Action>(); }

}  // namespace nocturo

/*
 * Runs a room where two keys with the same tag go onto a shelf, the second one slides the shelf
 * aside, and the button this uncovers works the door. Taps arrive through the handlers named in
 * Describe, item drops through the row added in SetUp. One key waits under a pot that rises for a
 * short while, the other lies in a locker. Tapping the boss or the third key, or opening the wrong
 * locker, ends the game. The flags isMovingPot and isGetKey2 are shared by the pot's tap, its
 * return and the key's pickup.
 */
#include <random>

#include "engine/engine.h"
#include "engine/time/clock.h"
#include "engine/time/tween.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

constexpr int kCaughtByBoss = 1;
constexpr int kColleagueInTheLocker = 3;
constexpr float kPotMoveSeconds = 0.3f;
constexpr float kPotUpSeconds = 1.5f;

// The key room: no key fits the door, but two on the key shelf uncover the button that opens it.
class Stage15Action : public StageAction {
 public:
  Stage15Action() : StageAction({.stage = 15, .clearId = 1}) {}

  static void Describe(Schema<Stage15Action>& is) {
    is.Base<StageAction>();
    HasDrink(is);
    is.Field("obj_panel", &Stage15Action::obj_panel);
    is.Field("obj_boss", &Stage15Action::obj_boss);
    is.Field("obj_boss2", &Stage15Action::obj_boss2);
    is.Field("obj_shelf", &Stage15Action::obj_shelf);
    is.Field("obj_locker1", &Stage15Action::obj_locker1);
    is.Field("obj_locker2", &Stage15Action::obj_locker2);
    is.Field("obj_locker3", &Stage15Action::obj_locker3);
    is.Field("obj_otu", &Stage15Action::obj_otu);
    is.Field("obj_key1", &Stage15Action::obj_key1);
    is.Field("obj_key2", &Stage15Action::obj_key2);
    is.Field("obj_key3", &Stage15Action::obj_key3);
    is.Field("obj_keyshelf", &Stage15Action::obj_keyshelf);
    is.Field("target_keyshelf", &Stage15Action::target_keyshelf);
    is.Field("obj_btn", &Stage15Action::obj_btn);
    is.Field("obj_key2_set", &Stage15Action::obj_key2_set);
    is.Field("obj_key3_set", &Stage15Action::obj_key3_set);
    is.Field("obj_pot", &Stage15Action::obj_pot);
    is.Field("target_origin_pot", &Stage15Action::target_origin_pot);
    is.Field("target_pot", &Stage15Action::target_pot);
    is.Field("obj_door", &Stage15Action::obj_door);
    is.Field("keyAtRest", &Stage15Action::keyAtRest);
    is.Field("anim_quake", &Stage15Action::anim_quake);
    is.Handler("OnTapBoss", &Stage15Action::OnTapBoss);
    is.Handler("OnTapKey1", &Stage15Action::OnTapKey1);
    is.Handler("OnTapKey2", &Stage15Action::OnTapKey2);
    is.Handler("OnTapKey3", &Stage15Action::OnTapKey3);
    is.Handler("OnTapPot", &Stage15Action::OnTapPot);
    is.Handler("OnTapButton", &Stage15Action::OnTapButton);
    is.Handler("OnOpenLockerAction", &Stage15Action::OnOpenLockerAction);
  }

 private:
  void SetUp() override {
    PutIn(obj_locker1, obj_otu);
    // Storing the key with its tag lets PickUp tell this locker that the key has gone.
    PutIn(obj_locker3, obj_key3, Const::TAG_Key);
    OnOpen(obj_locker1, &Stage15Action::OnOpenLockerAction);
    obj_door->Require<DoorAction>().AddClearAction([this] { OnClear(); });
    // Both useful keys carry TAG_Key, so one row serves them and OnSetKey has to count the drops.
    OnUse(Const::TAG_Key, "obj_keyshelf", &Stage15Action::OnSetKey);
  }

  void OnOpenLockerAction() { Trap(kColleagueInTheLocker, 0.2f); }
  void OnTapBoss() { CaughtByBoss(obj_boss, ConstImage::c02_boss); }

  // This key is a decoy: it is not gained, and the game over follows a second later.
  void OnTapKey1() {
    Swap(obj_boss, obj_boss2);
    Caught(kCaughtByBoss);
  }

  void OnTapKey2() {
    // OnTapPot reads this flag, so a later lift of the pot shows no second key.
    isGetKey2 = true;
    keyAtRest->Hide();
    PickUp(obj_key2, Const::TAG_Key);
    Start(doPotRepostion());
  }

  void OnTapKey3() { PickUp(obj_key3, Const::TAG_Key); }

  void OnTapPot() {
    if (isMovingPot) return;
    isMovingPot = true;
    Mask();
    PlaySE(SEConst::s_set);
    // The key is shown only once the pot is fully up, and the mask holds off other taps until
    // then.
    MoveY(obj_pot, target_pot, kPotMoveSeconds).OnComplete([this] {
      if (!isGetKey2) obj_key2->Show();
      Unmask();
    });
    Start(doPotRepostion());
  }

  // Lowers the pot after a wait that starts with the tap, not at the top of the rise: with 0.3 s
  // of rising inside the 1.5 s wait, the key is within reach for about 1.2 s.
  Routine doPotRepostion() {
    if (isMovingPot) co_await NextFrame();
    isMovingPot = true;
    co_await Seconds(kPotUpSeconds);
    // The reachable key goes first, so it is not left on show while the pot comes down over it.
    obj_key2->Hide();
    co_await MoveY(obj_pot, target_origin_pot, kPotMoveSeconds);
    isMovingPot = false;
  }

  Routine OnSetKey() {
    Mask();
    PlaySE(SEConst::s_put);
    itemManager->deleteItemOnce(Const::TAG_Key);
    // The count picks the picture, whichever key was dropped: the first drop sees 0 and shows
    // obj_key2_set, the second sees 1, shows obj_key3_set and moves the shelf.
    if (countKeyUse++ == 0) {
      obj_key2_set->Show();
    } else {
      obj_key3_set->Show();
      PlaySE(SEConst::s_zurasu);
      co_await MoveX(obj_keyshelf, target_keyshelf, 0.5f);
      obj_btn->Show();
    }
    Unmask();
  }

  void OnTapButton() {
    Mask();
    PlaySE(SEConst::s_sway);
    // DoShake lifts the mask set above when its half second is over, so there is no Unmask here.
    Start(DoShake(0.5f, 5));
    PlayClip(anim_quake);
    obj_door->Require<DoorAction>().OnUseItemBlackDoor();
  }

  Routine DoShake(float duration, float magnitude) {
    const Vec2 home = obj_panel->position;
    std::uniform_real_distribution jolt(-magnitude, magnitude);
    std::mt19937& random = Engine::Current().random;
    for (double elapsed = 0; !HasReached(elapsed, duration); elapsed += Time().Delta()) {
      // Each jolt is measured from home and not from the last position, so the panel stays within
      // 5 units of it on each axis and cannot drift.
      obj_panel->position = home + Vec2{jolt(random), jolt(random)};
      co_await NextFrame();
    }
    obj_panel->position = home;
    Unmask();
  }

  Ref<Object> obj_panel;
  Ref<Object> obj_boss, obj_boss2;
  Ref<Object> obj_shelf, obj_locker1, obj_locker2, obj_locker3;
  Ref<Object> obj_otu;
  Ref<Object> obj_key1, obj_key2, obj_key3;
  Ref<Object> obj_keyshelf, target_keyshelf;
  Ref<Object> obj_btn;
  Ref<Object> obj_key2_set, obj_key3_set;
  Ref<Object> obj_pot, target_origin_pot, target_pot;
  Ref<Object> keyAtRest;  // shows the key under the pot while it is out of reach
  Ref<Object> anim_quake;
  int countKeyUse = 0;
  bool isGetKey2 = false;
  bool isMovingPot = false;
};

}  // namespace

void RegisterStage15(ComponentRegistry& registry) { registry.Add<Stage15Action>(); }

}  // namespace nocturo

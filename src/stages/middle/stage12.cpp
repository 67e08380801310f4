/*
 * Leads from two finds, the sports wear and the hammer, to a key dropped after a slapstick scene.
 * The wear turns obj_boss into obj_boss_set, and that in turn lets the hammer work on the button.
 * The blow runs as a chain: a routine for the player's poses, two tweens for the falling basins,
 * and a last routine that sets the closing pictures and drops the key. The right side of the mat
 * and the balance beam are the losing choices.
 */
#include "engine/time/tween.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

constexpr int kStuckOnTheBeam = 45;
constexpr float kFallSeconds = 0.5f;

// The gym: once the boss has joined the class, a hammer blow on the button drops a washbasin on each pupil.
class Stage12Action : public StageAction {
 public:
  Stage12Action() : StageAction({.stage = 12, .clearId = 10}) {}

  static void Describe(Schema<Stage12Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    is.Field("obj_wear", &Stage12Action::obj_wear);
    is.Field("obj_bighammer", &Stage12Action::obj_bighammer);
    is.Field("obj_mat", &Stage12Action::obj_mat);
    is.Field("obj_mat2_left", &Stage12Action::obj_mat2_left);
    is.Field("obj_mat3_right", &Stage12Action::obj_mat3_right);
    is.Field("obj_mat4_full", &Stage12Action::obj_mat4_full);
    is.Field("taparea_left", &Stage12Action::taparea_left);
    is.Field("taparea_right", &Stage12Action::taparea_right);
    is.Field("obj_otu", &Stage12Action::obj_otu);
    is.Field("obj_boss", &Stage12Action::obj_boss);
    is.Field("obj_boss_set", &Stage12Action::obj_boss_set);
    is.Field("ani_player", &Stage12Action::ani_player);
    is.Field("ani_tarai", &Stage12Action::ani_tarai);
    is.Field("target_tarai", &Stage12Action::target_tarai);
    is.Field("ani_tarai_end", &Stage12Action::ani_tarai_end);
    is.Field("ani_boss", &Stage12Action::ani_boss);
    is.Field("ani_trossel", &Stage12Action::ani_trossel);
    is.Field("ani_gymnast", &Stage12Action::ani_gymnast);
    is.Handler("OnTapMatLeft", &Stage12Action::OnTapMatLeft);
    is.Handler("OnTapMatRight", &Stage12Action::OnTapMatRight);
    is.Handler("OnTapBoss", &Stage12Action::OnTapBoss);
    is.Handler("OnTapWear", &Stage12Action::OnTapWear);
    is.Handler("OnTapHammer", &Stage12Action::OnTapHammer);
    is.Handler("OnUseBoss", &Stage12Action::OnUseBoss);
  }

 private:
  void SetUp() override {
    ExitByKey();
    OnUse(Const::TAG_SportsWear, "obj_boss", &Stage12Action::OnUseWear);
    // The condition is a lambda so that it reads the boss's state at the time it is asked, not
    // during SetUp. A blow before the boss is dressed is not taken.
    OnUse(Const::TAG_BigHammer, "obj_button", &Stage12Action::OnUseHammer).When([this] {
      return obj_boss_set->IsShown();
    });
    // The same wear can be used up on the beam, which ends in Caught instead of dressing the boss.
    OnUse(Const::TAG_SportsWear, "obj_balance", &Stage12Action::OnUseWearToHeikindai);
  }

  void OnTapBoss() { CaughtByBoss(obj_boss, ConstImage::c08_boss); }
  void OnTapWear() { PickUp(obj_wear, Const::TAG_SportsWear); }
  void OnTapHammer() { PickUp(obj_bighammer, Const::TAG_BigHammer); }
  void OnUseWear() { Place(Const::TAG_SportsWear, obj_boss_set, obj_boss, SEConst::s_tyakuti); }
  void OnUseBoss() { Place(Const::TAG_Boss19, obj_boss_set); }

  void OnTapMatLeft() {
    PlaySE(SEConst::s_mekuru);
    Swap(obj_mat, obj_mat2_left);
    // The hammer is shown by this side of the mat, so the winning route passes through here.
    obj_bighammer->Show();
    SetTappable(taparea_left, false);
    isMatOpenLeft = true;
  }

  void OnTapMatRight() {
    // The mat has one picture for each mix of open sides, and the swap must start from the one on
    // show. With the left side open that is obj_mat2_left, which becomes obj_mat4_full; otherwise
    // it is obj_mat, which becomes obj_mat3_right.
    if (isMatOpenLeft) {
      Swap(obj_mat2_left, obj_mat4_full);
    } else {
      Swap(obj_mat, obj_mat3_right);
    }
    SetTappable(taparea_right, false);
    obj_otu->Show();
    Caught(kCaughtByColleague);
  }

  void OnUseWearToHeikindai() {
    Spend(Const::TAG_SportsWear);
    ani_gymnast->Show();
    Caught(kStuckOnTheBeam, SEConst::s_pon);
  }

  void OnUseHammer() {
    Spend(Const::TAG_BigHammer);
    Start(useHammer());
  }

  // Shows the three poses in turn: 1 second of wind-up, 0.2 of blow, 1 of glee. The basins start
  // at about 2.2 seconds, once the player's last pose is hidden.
  Routine useHammer() {
    ani_player[0]->Show();
    co_await Seconds(1);
    Swap(ani_player[0], ani_player[1]);
    PlaySE(SEConst::s_crush);
    co_await Seconds(0.2f);
    Swap(ani_player[1], ani_player[2]);
    co_await Seconds(1);
    ani_player[2]->Hide();
    animTarai();
  }

  void animTarai() {
    PlaySE(SEConst::s_tarai_fall);
    DropBasin(0).OnComplete([this] {
      PlaySE(SEConst::s_tarai);
      Swap(ani_boss[0], ani_boss[1]);
    });
    // Both basins fall at the same time for 0.5 seconds, but just this one starts finishTarai.
    // Starting it from both callbacks would run the ending twice and drop the key twice.
    DropBasin(1).OnComplete([this] {
      Swap(ani_trossel[0], ani_trossel[1]);
      Start(finishTarai());
    });
  }

  // The index picks the basin and its landing point together, so ani_tarai and target_tarai must
  // be filled in the same order. The tween is returned so that the caller can hang its own ending
  // on it.
  Tween DropBasin(int index) {
    ani_tarai[index]->Show();
    return MoveY(ani_tarai[index], target_tarai[index], kFallSeconds);
  }

  Routine finishTarai() {
    // Besides holding the hit pictures, this second makes sure the other basin has landed too: the
    // swap of ani_boss[1] below needs its callback to have run.
    co_await Seconds(1);
    Swap(ani_tarai[0], ani_tarai_end[0]);
    Swap(ani_tarai[1], ani_tarai_end[1]);
    Swap(ani_boss[1], ani_boss[2]);
    Swap(ani_trossel[1], ani_trossel[2]);
    PlaySE(SEConst::s_warai);
    DropKey();
    Unmask();
  }

  Ref<Object> obj_wear;
  Ref<Object> obj_bighammer;
  Ref<Object> obj_mat, obj_mat2_left, obj_mat3_right, obj_mat4_full;
  Ref<Object> taparea_left, taparea_right;
  Ref<Object> obj_otu;
  Ref<Object> obj_boss, obj_boss_set;
  std::vector<Ref<Object>> ani_player;                              // wind-up, blow, glee
  std::vector<Ref<Object>> ani_tarai, target_tarai, ani_tarai_end;  // the boss's, the colleague's
  std::vector<Ref<Object>> ani_boss, ani_trossel;                   // before, hit, after
  Ref<Object> ani_gymnast;
  bool isMatOpenLeft = false;
};

}  // namespace

void RegisterStage12(ComponentRegistry& registry) { registry.Add<Stage12Action>(); }

}  // namespace nocturo

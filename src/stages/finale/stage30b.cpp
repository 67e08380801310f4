/*
 * A scripted cutscene that ends in a game over instead of a clear. doAction1 brings in the first
 * obj_buka figure and passes to doAction2, which awaits four scenes one after another. Each scene
 * is a chain of pose changes, moves and timed waits. They share obj_player, so a scene must end on
 * the pose that the next one starts by leaving: LoseTheJunior ends on Stunned, and Remember begins
 * from it.
 */
#include "core/effects/fade_group.h"
#include "core/flow/scene_fader.h"
#include "stages/finale/cutscene_action.h"

namespace nocturo {
namespace {

// What refusing the god costs: forty more years at the company.
class Stage30bAction : public CutsceneAction {
 public:
  Stage30bAction() : CutsceneAction({.stage = 30, .clearId = 26, .delay = 1}) {}

  static void Describe(Schema<Stage30bAction>& is) {
    is.Base<StageAction>();
    is.Field("obj_door", &Stage30bAction::obj_door);
    is.Field("obj_hukidasi", &Stage30bAction::obj_hukidasi);
    is.Field("obj_hukidasi_player", &Stage30bAction::obj_hukidasi_player);
    is.Field("obj_hukidasi_boss", &Stage30bAction::obj_hukidasi_boss);
    is.Field("obj_buka", &Stage30bAction::obj_buka);
    is.Field("obj_player", &Stage30bAction::obj_player);
    is.Field("obj_boss", &Stage30bAction::obj_boss);
    is.Field("target_buka", &Stage30bAction::target_buka);
    is.Field("target_player", &Stage30bAction::target_player);
    is.Field("target_boss", &Stage30bAction::target_boss);
    is.Handler("OnOpenDoorAction", &Stage30bAction::OnOpenDoorAction);
    is.Handler("OnTapBoss", &Stage30bAction::OnTapBoss);
  }

 private:
  // The values are indexes into obj_player. Floored is 8, so the list needs at least nine entries;
  // index 7 is not used here.
  enum PlayerPose { Scolding, Stunned, AtMirror, Remembering, Shuffling, Cowering, Relieved, Floored = 8 };

  void SetUp() override {
    OnOpen(obj_door, &Stage30bAction::OnOpenDoorAction);
    CutsceneAction::SetUp();
  }

  // The office keeps its traps, though the mask lets no tap reach them.
  void OnOpenDoorAction() { Trap(3, 0.3f); }
  void OnTapBoss() { Caught(1); }

  Routine doAction1() override {
    co_await Seconds(1);
    obj_buka.at(0)->Show();
    // This move is awaited, so doAction2 begins only once it has ended. The moves in the scenes
    // below are started without co_await and run alongside the waits that follow them.
    co_await MoveY(obj_buka.at(0), target_buka.at(0), 2);
    co_await doAction2();
  }

  Routine doAction2() {
    co_await NextFrame();
    co_await LoseTheJunior();
    co_await Remember();
    co_await MeetTheMemory();
    co_await TryTheDoor();
    GameOverAfter(0.1f, 40);
  }

  Routine LoseTheJunior() {
    obj_player.at(Scolding)->Show();
    PlaySE(SEConst::s_ex);
    MoveX(obj_player.at(Scolding), target_player.at(0), 0.5f);
    co_await Seconds(1);
    Pose(obj_buka, 0, 1);
    co_await Seconds(1);
    Pose(obj_player, Scolding, Stunned);
    PlaySE(SEConst::s_go_a);
    co_await Seconds(1);
    Pose(obj_buka, 1, 0);
    MoveY(obj_buka.at(0), target_buka.at(1), 0.5f);
    SwingDoor();
    // The wait equals the length of the move, so the figure is hidden just as it reaches
    // target_buka 1.
    co_await Seconds(0.5f);
    obj_buka.at(0)->Hide();
    co_await Seconds(1);
    SwingDoor();
    co_await Seconds(2);
  }

  Routine Remember() {
    // The walk takes two of the four seconds waited, which leaves two of standing still before the
    // mirror pose.
    MoveX(obj_player.at(Stunned), target_player.at(1), 2);
    co_await Seconds(4);
    Pose(obj_player, Stunned, AtMirror);
    co_await Seconds(2);
    Pose(obj_player, AtMirror, Remembering);
    // The list fixes the order of appearance. The balloons come up 2, 4 and 6 seconds after the
    // loop starts, and all three go together at 9 seconds.
    const Objects balloons{obj_hukidasi, obj_hukidasi_player, obj_hukidasi_boss};
    for (const Ref<Object>& balloon : balloons) {
      co_await Seconds(2);
      balloon->Show();
    }
    co_await Seconds(3);
    for (const Ref<Object>& balloon : balloons) balloon->Hide();
    co_await Seconds(2);
    Pose(obj_player, Remembering, AtMirror);
    co_await Seconds(2);
    // FadeOutCutIn is given no target of its own, so setFadeTarget has to come first.
    SceneFader::Instance()->setFadeTarget(gameOverMask->Owner());
    SceneFader::Instance()->FadeOutCutIn(2);
    co_await Seconds(2);
    obj_player.at(AtMirror)->Hide();
    co_await Seconds(3);
  }

  Routine MeetTheMemory() {
    // Remember hid its last pose, so there is none to leave here and the new one is shown
    // directly.
    obj_player.at(Shuffling)->Show();
    MoveY(obj_player.at(Shuffling), target_player.at(2), 2);
    co_await Seconds(2);
    obj_boss.at(0)->Show();
    MoveX(obj_boss.at(0), target_boss.at(0), 0.5f);
    PlaySE(SEConst::s_ex);
    co_await Seconds(0.5f);
    Pose(obj_player, Shuffling, Cowering);
    co_await Seconds(3);
    FadeGroup(obj_boss.at(0), 1, 0, 2.5f);
    // The boss fades for 2.5 of these 4.5 seconds; the player cowers for two more after he has
    // gone.
    co_await Seconds(4.5f);
    Pose(obj_player, Cowering, Relieved);
    co_await Seconds(2);
  }

  Routine TryTheDoor() {
    Pose(obj_player, Relieved, Shuffling);
    // The Shuffling figure was left at target_player 2 by MeetTheMemory, so this move carries on
    // from there.
    MoveY(obj_player.at(Shuffling), target_player.at(3), 1);
    co_await Seconds(2);
    SwingDoor();
    obj_boss.at(1)->Show();
    PlaySE(SEConst::s_ex);
    co_await Seconds(2);
    Pose(obj_player, Shuffling, Floored);
    MoveY(obj_player.at(Floored), target_player.at(4), 0.1f);
    co_await Seconds(2);
  }

  void SwingDoor() { obj_door->Require<UnlockedDoorAction>().OnTapDoorNoEffect(); }

  Ref<Object> obj_hukidasi;
  Ref<Object> obj_hukidasi_player;
  Ref<Object> obj_hukidasi_boss;
  Objects obj_buka;
  Objects obj_player;
  Objects obj_boss;
  Objects target_buka;
  // Five stops used in order: 0 and 1 are reached with MoveX, 2 to 4 with MoveY.
  Objects target_player;
  Objects target_boss;
};

}  // namespace

void RegisterStage30b(ComponentRegistry& registry) { registry.Add<Stage30bAction>(); }

}  // namespace nocturo

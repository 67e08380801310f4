/*
 * A scripted cutscene that leads into the battle scene. doAction1 fades in, then awaits WorkLate,
 * BreakIn and Transform before it covers the screen and loads the battle. Their order is fixed,
 * since each takes up the poses the one before it left: BreakIn ends with the hero on Landed, and
 * Transform starts by leaving it.
 */
#include "core/data/flag.h"
#include "core/flow/scene_fader.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets.h"
#include "stages/finale/cutscene_action.h"

namespace nocturo {
namespace {

// The plain colleague drops through the ceiling, becomes a hero and arms the player.
class Stage31cAction : public CutsceneAction {
 public:
  static void Describe(Schema<Stage31cAction>& is) {
    is.Base<StageAction>();
    is.Field("fade", &Stage31cAction::fade);
    is.Field("obj_player", &Stage31cAction::obj_player);
    is.Field("obj_ceo", &Stage31cAction::obj_ceo);
    is.Field("obj_boss", &Stage31cAction::obj_boss);
    is.Field("obj_ase", &Stage31cAction::obj_ase);
    is.Field("obj_hole", &Stage31cAction::obj_hole);
    is.Field("obj_yusya", &Stage31cAction::obj_yusya);
    is.Field("target_yusya", &Stage31cAction::target_yusya);
  }

 private:
  enum PlayerPose { Typing, Startled, Struck, Armed };
  enum HeroPose { Falling, Landed, Gathering, Transformed, Pointing };

  static constexpr int kSweatFlickers = 6;

  Routine doAction1() override {
    setFadeIn();
    // The fade-in is not awaited; this wait matches its two seconds.
    co_await Seconds(2);
    co_await WorkLate();
    co_await BreakIn();
    co_await Transform();
    PlaySE(SEConst::s_SP_start);
    fade->Cover(1, [] {
      // Stage31battleAction reads this flag when it starts and skips its dialogue if the value is
      // 1, so it is cleared before the scene loads.
      Flag(Const::RETRY_SP_BATTLE).Set(false);
      LoadScene(Const::SCENE_SP_Battle);
    });
  }

  void setFadeIn() { SceneFader::Instance()->FadeIn(gameOverMask->Owner(), 2, false); }

  Routine WorkLate() {
    PlaySE(SEConst::s_typing);
    // Six rounds of 0.8 seconds make 4.8 seconds. The loop ends with picture 1 on show, the one
    // BreakIn hides.
    for (int flicker = 0; flicker < kSweatFlickers; ++flicker) {
      Pose(obj_ase, 1, 0);
      co_await Seconds(0.4f);
      Pose(obj_ase, 0, 1);
      co_await Seconds(0.4f);
    }
    co_await Seconds(1);
    StopSE();
  }

  Routine BreakIn() {
    obj_hole.at(0)->Show();
    obj_yusya.at(Falling)->Show();
    PlaySE(SEConst::s_crush);
    // The fall has two parts: half a second to target 0, where the hole changes and the figure
    // hangs for a second, then 1.5 seconds down to target 1.
    MoveY(obj_yusya.at(Falling), target_yusya.at(0), 0.5f);
    co_await Seconds(0.5f);
    Pose(obj_hole, 0, 1);
    co_await Seconds(1);
    MoveY(obj_yusya.at(Falling), target_yusya.at(1), 1.5f);
    co_await Seconds(1.5f);
    Pose(obj_yusya, Falling, Landed);
    PlaySE(SEConst::s_toujyou);
    co_await Seconds(0.5f);
    Pose(obj_ceo, 0, 1);
    Pose(obj_boss, 0, 1);
    obj_ase.at(1)->Hide();
    Pose(obj_player, Typing, Startled);
    co_await Seconds(1);
  }

  Routine Transform() {
    Pose(obj_yusya, Landed, Gathering);
    PlaySE(SEConst::s_uuuu);
    co_await Seconds(2);
    Pose(obj_yusya, Gathering, Transformed);
    PlaySE(SEConst::s_transform);
    co_await Seconds(1);
    Pose(obj_player, Startled, Struck);
    co_await Seconds(0.5f);
    Pose(obj_player, Struck, Armed);
    co_await Seconds(1);
    Pose(obj_yusya, Transformed, Pointing);
    co_await Seconds(2);
    // Leaves picture 1 for both figures, which BreakIn had put up in place of 0.
    Pose(obj_ceo, 1, 2);
    Pose(obj_boss, 1, 2);
    co_await Seconds(1);
  }

  Ref<ScreenFade> fade;
  Objects obj_player;
  Objects obj_ceo;
  Objects obj_boss;
  Objects obj_ase;
  Objects obj_hole;
  Objects obj_yusya;
  Objects target_yusya;
};

}  // namespace

void RegisterStage31c(ComponentRegistry& registry) { registry.Add<Stage31cAction>(); }

}  // namespace nocturo

/*
 * A short scripted scene that goes from an opening picture to a knock, a walk through the door and
 * an interview, and then fades on. OnCreate prepares the stage number and the first picture;
 * doAction1 holds the timing and awaits Interview before it hands over to ScreenFader.
 */
#include "core/flow/screen_fader.h"
#include "core/flow/stage_manager.h"
#include "engine/ui/image.h"
#include "stages/finale/cutscene_action.h"

namespace nocturo {
namespace {

// The special stage opens with the interview at the Pure White Company.
class Stage31Action : public CutsceneAction {
 public:
  static void Describe(Schema<Stage31Action>& is) {
    is.Base<StageAction>();
    is.Field("obj_bg", &Stage31Action::obj_bg);
    is.Field("bgSP", &Stage31Action::bgSP);
    is.Field("bgWhite", &Stage31Action::bgWhite);
    is.Field("obj_root", &Stage31Action::obj_root);
    is.Field("obj_door", &Stage31Action::obj_door);
    is.Field("obj_rireki", &Stage31Action::obj_rireki);
    is.Field("obj_player", &Stage31Action::obj_player);
    is.Field("obj_ceo", &Stage31Action::obj_ceo);
    is.Field("obj_boss", &Stage31Action::obj_boss);
    is.Field("target_player", &Stage31Action::target_player);
  }

  void OnCreate() override {
    // The stage number and the picture are set before the base class's OnCreate, so anything that
    // it runs already finds them in place.
    StageManager::StageNumber = Const::STAGE_SP;
    obj_bg->Require<Image>().picture = bgSP;
    CutsceneAction::OnCreate();
  }

 private:
  enum PlayerPose { Walking, Standing, Bowing, Applying, Hired };

  Routine doAction1() override {
    co_await Seconds(2);
    obj_bg->Require<Image>().picture = bgWhite;
    obj_root->Show();
    PlaySE(SEConst::s_knock);
    co_await Seconds(3);
    SwingDoor();
    co_await Seconds(1);
    obj_player.at(Walking)->Show();
    // After only schedules the second swing, so the door moves 0.1 seconds into the wait below
    // without holding up the routine.
    After(0.1f, &Stage31Action::SwingDoor);
    co_await Seconds(1.5f);
    MoveY(obj_player.at(Walking), target_player.at(0), 3);
    // The walk is not awaited. This wait has the same three seconds, so the two must change
    // together or Interview will swap the pose in mid-walk.
    co_await Seconds(3);
    co_await Interview();
    ScreenFader::Instance()->StartFadeSP_b();
  }

  Routine Interview() {
    // Each Pose names the pose to leave and then the one to take, so the chain must stay unbroken:
    // Walking, Standing, Bowing, Standing, Applying, Hired.
    Pose(obj_player, Walking, Standing);
    co_await Seconds(2);
    Pose(obj_player, Standing, Bowing);
    co_await Seconds(1);
    Pose(obj_player, Bowing, Standing);
    co_await Seconds(2);
    Pose(obj_player, Standing, Applying);
    co_await Seconds(2);
    Pose(obj_player, Applying, Hired);
    Pose(obj_ceo, 0, 1);
    Pose(obj_boss, 0, 1);
    obj_rireki->Show();
    PlaySE(SEConst::s_hakusyu);
    co_await Seconds(3);
  }

  void SwingDoor() { obj_door->Require<UnlockedDoorAction>().OnTapDoorWhite(); }

  Ref<Object> obj_bg;
  Picture bgSP;
  Picture bgWhite;
  Ref<Object> obj_root;
  Ref<Object> obj_rireki;
  Objects obj_player;
  Objects obj_ceo;
  Objects obj_boss;
  Objects target_player;
};

}  // namespace

void RegisterStage31(ComponentRegistry& registry) { registry.Add<Stage31Action>(); }

}  // namespace nocturo

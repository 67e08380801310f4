#include <array>

#include "engine/animation/animator.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

const std::vector<std::string> kSheets = {Const::TAG_Paper1, Const::TAG_Paper2, Const::TAG_Paper3, Const::TAG_Paper4,
                                          Const::TAG_Paper5};

// The boss comes running when the door is unlocked. Only the scattered sales report, put together and on show,
// stops him.
class Stage2Action : public StageAction {
 public:
  Stage2Action() : StageAction({.stage = 2, .clearId = 1}) {}

  static void Describe(Schema<Stage2Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    is.Field("obj_doc1", &Stage2Action::obj_doc1);
    is.Field("obj_doc2", &Stage2Action::obj_doc2);
    is.Field("obj_doc3", &Stage2Action::obj_doc3);
    is.Field("obj_doc4", &Stage2Action::obj_doc4);
    is.Field("obj_doc5", &Stage2Action::obj_doc5);
    is.Field("obj_boss", &Stage2Action::obj_boss);
    is.Field("obj_hira", &Stage2Action::obj_hira);
    is.Field("obj_hira2", &Stage2Action::obj_hira2);
    is.Field("obj_paperset", &Stage2Action::obj_paperset);
    is.Field("obj_bossNg", &Stage2Action::obj_bossNg);
    is.Field("target_bossNg", &Stage2Action::target_bossNg);
    is.Field("target_bossOk", &Stage2Action::target_bossOk);
    is.Field("ani_stunned", &Stage2Action::ani_stunned);
    is.Handler("OnTapDocs", &Stage2Action::OnTapDocs);
    is.Handler("OnTapBoss", &Stage2Action::OnTapBoss);
  }

 private:
  void SetUp() override {
    ExitByKey();
    OnUse(Const::TAG_PaperSet, "target_paperset", &Stage2Action::OnUsePaperSet);
  }

  void OnFrame() override { CheckOwnPapers(); }

  void CheckOwnPapers() {
    if (Combine(kSheets, Const::TAG_PaperSet)) Swap(obj_hira, obj_hira2);
  }

  void OnTapDocs(int id) { PickUp(std::array{obj_doc1, obj_doc2, obj_doc3, obj_doc4, obj_doc5}.at(id), kSheets[id]); }
  void OnTapBoss() { CaughtByBoss(obj_boss, ConstImage::c02_boss); }

  void OnUsePaperSet() {
    Place(Const::TAG_PaperSet, obj_paperset, nullptr, SEConst::s_set);
    hasSetPapers = true;
  }

  void OnUseKey() override {
    Spend(Const::TAG_Key, SEConst::s_door_open);
    PlaySE(SEConst::s_ex);
    obj_bossNg->Show();
    Start(hasSetPapers ? doBossStunned() : doBossCatches());
  }

  Routine doBossStunned() {
    co_await MoveX(obj_bossNg, target_bossOk, 0.5f);
    obj_bossNg->Require<Animator>().SetEnabled(false);
    SetCharaPicture(obj_bossNg, ConstImage::c04_boss);
    ani_stunned->Show();
    PlaySE(SEConst::s_bouzen);
    Unmask();
  }

  Routine doBossCatches() {
    co_await MoveX(obj_bossNg, target_bossNg, 0.5f);
    GameOverAfter(0.5f, kCaughtByBoss);
  }

  Ref<Object> obj_doc1, obj_doc2, obj_doc3, obj_doc4, obj_doc5;
  Ref<Object> obj_boss;
  Ref<Object> obj_hira, obj_hira2;
  Ref<Object> obj_paperset;
  Ref<Object> obj_bossNg;
  Ref<Object> target_bossNg, target_bossOk;
  Ref<Object> ani_stunned;
  bool hasSetPapers = false;
};

}  // namespace

void RegisterStage2(ComponentRegistry& registry) { registry.Add<Stage2Action>(); }

}  // namespace nocturo

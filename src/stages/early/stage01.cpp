#include "core/data/flag.h"
#include "core/gimmicks/action_util.h"
#include "stages/stage_action.h"

namespace nocturo {
namespace {

// The tutorial: the key lies behind a pile of documents.
class Stage1Action : public StageAction {
 public:
  Stage1Action() : StageAction({.stage = 1, .clearId = 1}) {}

  static void Describe(Schema<Stage1Action>& is) {
    is.Base<StageAction>();
    HasKeyAndDoor(is);
    HasDrink(is);
    is.Field("obj_doc", &Stage1Action::obj_doc);
    is.Field("obj_boss", &Stage1Action::obj_boss);
    is.Field("howToPanel", &Stage1Action::howToPanel);
    is.Handler("OnTapDocs", &Stage1Action::OnTapDocs);
    is.Handler("OnTapBoss", &Stage1Action::OnTapBoss);
  }

 private:
  void SetUp() override { ExitByKey(); }

  void OnStart() override {
    const Flag guideSeen(Const::SHOW_HOWTO);
    if (guideSeen.IsSet()) return;
    howToPanel->Show();
    guideSeen.Set();
  }

  void OnTapDocs() {
    Mask();
    PlaySE(SEConst::s_set);
    ActionUtil::SlideObject(obj_doc, obj_doc->position.x + 98, 0.3f);
    ActionUtil::OnCompleteAction = [this] {
      obj_key->Show();
      SetTappable(obj_doc, false);
      Unmask();
    };
  }

  void OnTapBoss() { CaughtByBoss(obj_boss, ConstImage::c02_boss); }

  Ref<Object> obj_doc;
  Ref<Object> obj_boss;
  Ref<Object> howToPanel;
};

}  // namespace

void RegisterStage1(ComponentRegistry& registry) { registry.Add<Stage1Action>(); }

}  // namespace nocturo

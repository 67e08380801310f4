#pragma once

#include <vector>

#include "core/data/msg_data.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "stages/stage_action.h"

namespace nocturo {

// All that surrounds the final battle: the dialogue and count-down before it, and the victory or defeat after it.
class Stage31battleAction : public StageAction {
 public:
  Stage31battleAction() : StageAction({.stage = Const::STAGE_SP, .clearId = 27}) {}

  static void Describe(Schema<Stage31battleAction>& is);

  void doClear();
  void doGameOver();

  void OnCreate() override;
  void OnStart() override;

 private:
  bool PlaysStageMusic() const override { return false; }

  void ShowMsg();
  void TypeLine(int index);
  void TypeSE() { PlaySE(SEConst::s_text); }
  void ShowPair(bool shown);
  void OnTapOK();

  Routine doEvent1();
  Routine doEvent2();
  Routine doCountDown();
  Routine clearAction();
  Routine BlowUp();
  Routine ShowHeadlines();

  Ref<ScreenFade> fade;
  Ref<Text> msg;
  Ref<Typewriter> msgTyper;
  Ref<CanvasGroup> msgWindow;
  Ref<Object> obj_center_msg;
  Ref<Object> obj_ceo;
  Ref<Object> obj_boss;
  Ref<Object> obj_company;
  Ref<Object> obj_btnNext;
  Ref<Object> obj_count;
  Ref<Object> obj_HP;
  Ref<Text> clearHeadText1;
  Ref<Text> clearHeadText2;
  std::vector<Ref<Object>> obj_bombs;
  // What the scene acts out: during each line of the dialogue, during the merge, and when the time is up.
  std::vector<Ref<Object>> lineCues;
  Ref<Object> merging;
  Ref<Object> timeUp;
  Asset<MsgData> _msgData;
  int msgId = 0;  // the next line of the dialogue
};

}  // namespace nocturo

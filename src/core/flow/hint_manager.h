#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets.h"

namespace nocturo {

// The hint panel. Two hints and then the answer are unlocked in that order, each by a rewarded video and for good.
class HintManager : public Component {
 public:
  static void Describe(Schema<HintManager>& is);

  void ShowPanel();
  void HidePanel() { SetPanelShown(false); }
  void onCloseHint();
  // A tap on the button of level 1, 2 or 3 (the answer): unlocks it, or shows the answer again.
  void showHintMovie(int level);
  // A hook left idle: the buttons are always shown.
  void showHintBtns(int /*level*/) {}
  void setViewedHint(int stage, int level);

  // Redraws the panel from the stored records.
  void RefresHint(bool autoShowAnswer);
  // The panel's two views.
  void ActiveHints();
  void ActiveAnswer() { SetAnswerShown(true); }

  static const std::string& getHintMsg(int stage, int level);
  static std::string getKeyString(int stage, int level);
  static bool isShowedHint(int stage, int level);
  static bool isShowedAnswer(int stage);
  static int getHintCount() { return 2; }

  void Validate() const override;
  void OnCreate() override;

 private:
  void SetPanelShown(bool shown);
  void SetAnswerShown(bool shown);
  void ShowAnswer();
  void DrawRow(int level, bool isUnlocked);
  const std::vector<Picture>& LockedPictures() const;

  std::vector<Ref<Object>> btnHints;
  Ref<Object> hintObjRoot;
  Ref<Text> answerHeader;
  Ref<Text> answerText;
  Picture HintOnImage;
  std::vector<Picture> hintOffImages, hintOffImages_zh, hintOffImages_ko, hintOffImages_en;
  Picture hintBG;
  Picture answerBG;
  std::vector<Ref<Text>> hintHeadTexts;
  std::vector<Ref<Text>> hintTexts;
  Ref<Object> hintPanel;  // carries the canvas group and the background
  Ref<Object> btnHintClose;
};

}  // namespace nocturo

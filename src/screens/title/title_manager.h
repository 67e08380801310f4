#pragma once

#include <string>

#include "engine/ui/widgets.h"

namespace nocturo {

// The title screen. It also fixes the language and silences the log for the rest of the run.
class TitleManager : public Component {
 public:
  static void Describe(Schema<TitleManager>& is);

  // For testers' buttons, which the shipped scene does not show.
  void OnTapHintReset();
  void setTestLangZHCH();
  void setTestLangZHTW();

  void OnCreate() override;

 private:
  void OnOpInit();
  void onTapStart();
  static void onTapButtonSE();
  static Routine LoadScene(std::string sceneName);

  Ref<Button> startButton;
  Ref<Object> normalBG;
  Ref<Object> specialBG;
};

}  // namespace nocturo

#pragma once

#include "engine/ui/widgets.h"

namespace nocturo {

// The help panel: the way to the guide, and three links.
class HelpMenuAction : public Component {
 public:
  static void Describe(Schema<HelpMenuAction>& is);

  void OnEnable() override;

 private:
  void OpenGuide();

  Ref<Button> howtoButton;
  Ref<Button> inquiryButton;
  Ref<Button> twitterButton;
  Ref<Button> recommendButton;
  Ref<Button> cancelButton;
  Ref<Object> howToPanel;
};

// The settings panel: the sound switch, and four links.
class ConfigMenuAction : public Component {
 public:
  static void Describe(Schema<ConfigMenuAction>& is);

  void OnEnable() override;

 private:
  void SwitchSound();
  void ShowSoundSetting();

  Ref<Button> cancelButton;
  Ref<Button> recommendButton;
  Ref<Button> soundButton;
  Ref<Button> infoButton;
  Ref<Button> logoButton;
  Ref<Button> bossButton;
  Picture soundOn;
  Picture soundOff;
};

// The picture guide of three pages.
class HowToAction : public Component {
 public:
  static void Describe(Schema<HowToAction>& is);

  void OnEnable() override;

 private:
  void ShowPage(const Ref<Object>& page);
  void Close();

  Ref<Button> nextButton1;
  Ref<Button> nextButton2;
  Ref<Button> okButton;
  Ref<Object> panel1;
  Ref<Object> panel2;
  Ref<Object> panel3;
};

}  // namespace nocturo

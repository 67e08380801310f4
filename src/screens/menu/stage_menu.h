#pragma once

#include "core/flow/game_over_manager.h"
#include "core/flow/hint_manager.h"
#include "engine/ui/widgets.h"

namespace nocturo {

// The header's button, which opens the menu.
class HeaderMenuAction : public Component {
 public:
  static void Describe(Schema<HeaderMenuAction>& is);

  void OnEnable() override;

 private:
  Ref<Button> menuButton;
  Ref<Object> menuPanel;
};

// The menu panel of a stage: close, retry, other stage and hints.
class MenuAction : public Component {
 public:
  static void Describe(Schema<MenuAction>& is);

  static std::string getSceneText();

  void OnEnable() override;

 private:
  Ref<Button> closeButton;
  Ref<Button> retryButton;
  Ref<Button> otherButton;
  Ref<Button> hintButton;
  Ref<Object> menuPanel;
  Ref<Text> stageNoText;
  Ref<GameOverManager> gameoverManager;
  Ref<HintManager> hintManager;
};

// Writes the current stage's caption.
class InMenuStageNumber : public Component {
 public:
  static void Describe(Schema<InMenuStageNumber>& is) { is.Field("stageText", &InMenuStageNumber::stageText); }

  void OnEnable() override;

 private:
  Ref<Text> stageText;
};

// A simpler, silent wiring of the menu, for a scene that carries it instead of MenuAction.
class MenuManager : public Component {
 public:
  static void Describe(Schema<MenuManager>& is);

  void onCloseMenu() { menuPanel->Hide(); }
  void onTapRetry();
  void onTapOther();

  void OnStart() override;

 private:
  Ref<Object> menuPanel;
  Ref<Button> btnRetry;
  Ref<Button> btnOther;
  Ref<Button> btnClose;
  Ref<GameOverManager> gameOverManager;
};

}  // namespace nocturo

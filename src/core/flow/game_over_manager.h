#pragma once

#include "core/data/image_data.h"
#include "engine/ui/text.h"

namespace nocturo {

// Ends a stage with a numbered game over, and serves the buttons by which the player leaves or restarts a stage.
class GameOverManager : public Component {
 public:
  static void Describe(Schema<GameOverManager>& is);

  // Taps on those buttons since the game was launched; every so many bring an interstitial advert.
  static inline int InterAdCount = 0;

  void doGameOver(int id);
  // After a wait, and without recording it.
  Routine doGameOver(int id, float sec);
  void showGameOver(int endId);
  void setEndImage(int id);
  void setGameOverImage(Picture goImage);
  // Null if the panel has no header.
  Text* getHeaderText();

  // The ways out act after a short delay, during which further ones are ignored.
  void OnTapRetryStage();
  void OnTapOK();
  void OnTapOtherStage();
  void OnTapOtherStageSP();
  void OnTapReprySP();
  void OnTapRetryST30();
  void OnTapRetryStageFromMenu();
  void OnTapOtherStageFromMenu() { OnTapOK(); }

  void ShowHint();
  void OnTapNext() { gameOverPanel->Hide(); }

  // Restarts the stage that the present scene belongs to.
  static void reload();
  static void selectScene();
  static Routine forceSPStage();

  // Hooks that this edition leaves idle.
  void onFromGO() {}
  static bool isNetworkOn() { return true; }
  static bool isClearedSP() { return false; }

  void OnCreate() override;

 private:
  // Clicks, unless a way out has been taken already.
  bool AcceptTap();
  void Leave(float delay, Action leave);

  Ref<Object> gameOverPanel;
  Ref<Object> hintPanel;
  Ref<Object> gameOverImage;
  Ref<Text> HeaderText;
  Asset<ClearImageData> clearData;
  bool isLeaving = false;
};

}  // namespace nocturo

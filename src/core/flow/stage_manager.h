#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace nocturo {

// Starts stages and records their clears. What one scene hands to the next is static, and shared by every instance.
class StageManager : public SceneSingleton<StageManager> {
 public:
  enum class StageType { Normal, SP };

  // The last ordinary stage, which has a retry mode and leads on to the special one.
  static constexpr int kLastNormalStage = 30;

  static void Describe(Schema<StageManager>& is);
  // The instance, made if there is none yet.
  static StageManager& Ensure();

  static inline int StageNumber = 1;
  // The start latch: while it is set a stage is starting or being played, and taps on stages are ignored.
  static inline bool isSelected = false;

  // Starts a stage with its sound and title card.
  void onTapStage(int stage);
  // These load their scene at once.
  void OnTapRetryStage(int stage);
  void OnTapRetryStageBattle();
  // Opens stage 30 in its retry mode, once the ending has been seen.
  void onTapSp();
  // Goes to the special stage through its title card, whatever the latch says.
  static Routine ForceSpecialStage();

  static void selectStage(int stage) { StageNumber = stage; }
  static StageType getStageType() { return StageNumber > kLastNormalStage ? StageType::SP : StageType::Normal; }
  static std::string SceneOf(int stage);

  static bool isCleared(int stage);
  // Whether the ending has been seen.
  static bool isClearedSP();
  // Records the stage, its picture and the item-library entries that it grants.
  static void clearStage(int stage, int id);
  static void SetItemLibrary(const std::string& name);

  // Hooks for a stage's start and reload; this edition has nothing to report or restore.
  static void logAnalytics(int /*stage*/) {}
  static void reloadState(int /*stage*/) {}

  void OnCreate() override;

 private:
  static void BeginStart();
  static void getItemLibrary(int stage);
};

}  // namespace nocturo

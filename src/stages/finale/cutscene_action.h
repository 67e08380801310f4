#pragma once

#include <vector>

#include "stages/stage_action.h"

namespace nocturo {

// A scene that is only watched: the mask never comes down, and no music plays. Its balloons and narration are timed
// by the scene, so a change to a wait in the script means a change there too.
class CutsceneAction : public StageAction {
 public:
  void OnCreate() override;

 protected:
  CutsceneAction() = default;
  explicit CutsceneAction(Exit exit) : StageAction(exit) {}

  // The poses of one character, shown one at a time, or the markers that it moves to.
  using Objects = std::vector<Ref<Object>>;

  static void Pose(const Objects& poses, int from, int to) { Swap(poses.at(from), poses.at(to)); }

  void SetUp() override { Start(doAction1()); }
  virtual Routine doAction1() = 0;

 private:
  bool PlaysStageMusic() const override { return false; }
};

}  // namespace nocturo

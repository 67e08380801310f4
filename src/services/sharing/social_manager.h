#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace nocturo {

// Shares a cleared stage in the player's language. It comes with the launch prefab, so Instance() is empty in a game
// that was started straight in a stage.
class SocialManager : public SceneSingleton<SocialManager> {
 public:
  // A text with a picture, through the system's share dialog.
  void shareTwitterAtClear(int id);
  // A text alone, to the messaging app.
  void shareLineAtClear(int id);

  void OnCreate() override;

 private:
  Routine SharePicture(int id);
};

}  // namespace nocturo

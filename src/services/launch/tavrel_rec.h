#pragma once

#include "engine/scene/world.h"

namespace nocturo {

// Starts the kit, the tracker and the adverts when the game launches, and counts the launches. It also sets how the
// player hears that progress cannot be saved.
class TavrelRec : public Component {
 public:
  static TavrelRec* Instance();
  // Opens the panel of recommended games.
  static void ShowTavrelAd();

  void OnGameRefocused();

  void OnCreate() override;

 private:
  Routine TryRateStars();

  static inline Ref<TavrelRec> _rec;
  bool isShownAd = false;
  int count = 0;  // of refocus notifications
};

}  // namespace nocturo

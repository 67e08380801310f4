#pragma once

#include "core/flow/game_over_manager.h"
#include "core/items/masked_window.h"

namespace nocturo {

// Taking the energy drink always ends the stage: three full-screen pictures, then a game over. Its object carries the
// canvas group and the image, which starts with the first picture.
class DrinkManager : public Component {
 public:
  static void Describe(Schema<DrinkManager>& is);

  void OnGetDrink() { Start(Drink()); }
  void HidePanel();

  void Validate() const override;
  void OnCreate() override;

 private:
  Routine Drink();

  Ref<GameOverManager> gameOverManager;
  Ref<MaskedWindow> gameOverMask;
  Picture imageDrink2;
  Picture imageDrink3;
};

}  // namespace nocturo

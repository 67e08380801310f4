/*
 * Plays the drink sequence as one coroutine: it raises the mask, makes the panel visible, lets
 * three pictures stand for a second each, hides the panel and calls the game over 0.1 seconds
 * later, about 3.1 seconds in all.
 */
#include "core/items/drink_manager.h"

#include "core/sound/sound_control.h"
#include "core/tags.h"
#include "engine/ui/widgets.h"

namespace nocturo {

namespace {

constexpr int kDrinkGameOver = 2;

}  // namespace

void DrinkManager::Describe(Schema<DrinkManager>& is) {
  is.Field("gameOverManager", &DrinkManager::gameOverManager, Lookup::Optional);
  is.Field("gameOverMask", &DrinkManager::gameOverMask, Lookup::Optional);
  is.Field("imageDrink2", &DrinkManager::imageDrink2);
  is.Field("imageDrink3", &DrinkManager::imageDrink3);
}

void DrinkManager::Validate() const {
  if (!imageDrink2 || !imageDrink3) throw ContentError("DrinkManager needs imageDrink2 and imageDrink3");
}

void DrinkManager::OnCreate() {
  FillByTag(gameOverManager, Tags::kManager);
  FillByTag(gameOverMask, Tags::kMask);
}

// Only the alpha changes; the object stays active, and Drink goes on after calling this.
void DrinkManager::HidePanel() { Owner().Require<CanvasGroup>().alpha = 0; }

Routine DrinkManager::Drink() {
  Image& image = Owner().Require<Image>();
  // Nothing in the sequence lowers the mask again, so it still blocks input when the game over
  // begins.
  gameOverMask->Show();
  Owner().Require<CanvasGroup>().alpha = 1;
  co_await Seconds(1);
  SoundControl::Instance().StopSE();
  image.picture = imageDrink2;
  co_await Seconds(1);
  image.picture = imageDrink3;
  co_await Seconds(1);
  HidePanel();
  co_await Seconds(0.1f);
  gameOverManager->doGameOver(kDrinkGameOver);
}

}  // namespace nocturo

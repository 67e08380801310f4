#pragma once

#include <optional>
#include <string>

#include "engine/scene/singleton.h"
#include "engine/ui/text.h"

namespace nocturo {

// Fades a title card in over the scene and then loads the next one. A card is an object with a canvas group at alpha 0.
class ScreenFader : public SceneSingleton<ScreenFader> {
 public:
  static void Describe(Schema<ScreenFader>& is);

  // The ordinary card, with the stage's caption. It stays until the start sound is over.
  void StartFade(int stage);
  // The slow cards before the special stage's three scenes and stage 30's refusal branch.
  void StartFadeSP();
  void StartFadeSP_b();
  void StartFadeSP_c();
  void StartFadeST30b();
  static std::string getSceneText(int stage);

  void OnCreate() override;

 private:
  struct SlowCard {
    std::string scene;
    bool playsStartSound = false;
    std::optional<float> captionDelay = std::nullopt;  // from the fade's end; without one the caption is left alone
  };

  Routine ShowStageCard(int stage);
  Routine ShowSlowCard(SlowCard card);
  Tween FadeCardIn(float seconds);

  Ref<Object> screen;
  Ref<Text> sceneText;
};

}  // namespace nocturo

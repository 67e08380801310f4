#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace nocturo {

// Fades black overlays between the scenes of one stage. An overlay is an object with an image. A later fade does not
// cancel an earlier one.
class SceneFader : public SceneSingleton<SceneFader> {
 public:
  static void Describe(Schema<SceneFader>& is);

  Ref<Object> fadetarget;  // the overlay of the fades that take none

  void setFadeTarget(Ref<Object> obj) { fadetarget = obj; }
  // From black, and to black.
  void FadeIn(Ref<Object> target, float time, bool autoDeactive);
  void FadeOut(Ref<Object> target, float time);
  void FadeOutToScene(std::string scene, float time, bool autoDeactive);
  // To black, then clear at once.
  void FadeOutCutIn(float time);
  void FadeOutIn();
  // To black, a text in and out, then the scene. Its timing is fixed.
  void FadeOutWithText(Ref<Object> objText, std::string scene, float time);

  void OnCreate() override;

 private:
  Routine ShowTextThenLoad(Ref<Object> objText, std::string scene);
};

}  // namespace nocturo

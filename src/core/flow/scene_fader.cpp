/*
 * Drives each fade as a tween over the alpha of a black image or a white text. What follows a
 * fade, such as hiding the overlay or loading a scene, runs in its completion callback, or after
 * an await in the one routine.
 */
#include "core/flow/scene_fader.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nocturo {

namespace {

void SetDarkness(const Object& overlay, float alpha) { overlay.Require<Image>().color = kBlack.WithAlpha(alpha); }

Tween FadeOverlay(Ref<Object> overlay, float from, float to, float seconds) {
  // The starting alpha is set before the object is shown, so that it does not appear with the
  // darkness left by an earlier fade.
  SetDarkness(*overlay, from);
  overlay->Show();
  return TweenValue(overlay, from, to, seconds, [overlay](float alpha) { SetDarkness(*overlay, alpha); });
}

Tween FadeText(Ref<Object> label, float from, float to, float seconds) {
  return TweenValue(label, from, to, seconds,
                    [label](float alpha) { label->Require<Text>().color = kWhite.WithAlpha(alpha); });
}

}  // namespace

void SceneFader::Describe(Schema<SceneFader>& is) { is.Field("fadetarget", &SceneFader::fadetarget, Lookup::Optional); }

void SceneFader::OnCreate() {
  if (!IsInstance()) Destroy();
}

void SceneFader::FadeIn(Ref<Object> target, float time, bool autoDeactive) {
  FadeOverlay(target, 1, 0, time).OnComplete([target, autoDeactive] {
    if (autoDeactive) target->Hide();
  });
}

void SceneFader::FadeOut(Ref<Object> target, float time) { FadeOverlay(target, 0, 1, time); }

void SceneFader::FadeOutToScene(std::string scene, float time, bool autoDeactive) {
  // The callback holds the overlay that was faded, as setFadeTarget may replace fadetarget in the
  // meantime.
  FadeOverlay(fadetarget, 0, 1, time).OnComplete([overlay = fadetarget, scene = std::move(scene), autoDeactive] {
    if (autoDeactive) overlay->Hide();
    LoadScene(scene);
  });
}

void SceneFader::FadeOutCutIn(float time) {
  // Only the alpha is cleared; the overlay object stays shown.
  FadeOverlay(fadetarget, 0, 1, time).OnComplete([overlay = fadetarget] { SetDarkness(*overlay, 0); });
}

void SceneFader::FadeOutIn() {
  FadeOverlay(fadetarget, 0, 1, 1).OnComplete([overlay = fadetarget] { FadeOverlay(overlay, 1, 0, 1); });
}

void SceneFader::FadeOutWithText(Ref<Object> objText, std::string scene, float /*time*/) {
  Start(ShowTextThenLoad(objText, std::move(scene)));
}

Routine SceneFader::ShowTextThenLoad(Ref<Object> objText, std::string scene) {
  co_await FadeOverlay(fadetarget, 0, 1, 2);
  // Not awaited, so its 0.2 seconds run within the 3 below. The scene loads after about 2 + 3 +
  // 0.3 = 5.3 seconds.
  FadeText(objText, 0, 1, 0.2f);
  co_await Seconds(3);
  co_await FadeText(objText, 1, 0, 0.3f);
  LoadScene(scene);
}

}  // namespace nocturo

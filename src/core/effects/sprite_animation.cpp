/*
 * Plays a list of frames on an image. Animate waits for the interval of the next frame, then
 * Advance shows it, until no frame is left and onFinished runs; a loop sets the counter back
 * inside Advance instead. The counter belongs to the component, not to the run, and each run
 * resets it when it starts.
 */
#include "core/effects/sprite_animation.h"

namespace nocturo {

void SpriteAnimation::Describe(Schema<SpriteAnimation>& is) {
  is.Field("clip", &SpriteAnimation::clip);
  is.Field("intervals", &SpriteAnimation::intervals);
  is.Field("isLoop", &SpriteAnimation::isLoop);
  is.Field("destroyOnFinished", &SpriteAnimation::destroyOnFinished);
  is.Field("onFinished", &SpriteAnimation::onFinished);
  is.Field("animTargetImage", &SpriteAnimation::animTargetImage, Lookup::ByType);
}

void SpriteAnimation::Validate() const {
  if (intervals.size() < clip.size()) throw ContentError("SpriteAnimation needs a wait for every frame");
  if (isLoop && clip.empty()) throw ContentError("a looping SpriteAnimation needs a frame");
}

void SpriteAnimation::OnCreate() {
  if (destroyOnFinished) onFinished.Add([this] { Owner().Destroy(); });
}

Routine SpriteAnimation::Animate(Ref<SpriteAnimation> self) {
  self->Validate();
  self->currentClip = 0;
  while (self->HasFramesLeft()) {
    co_await Seconds(self->intervals[self->currentClip]);
    if (!self) co_return;
    self->Advance();
  }
  self->onFinished();
}

Routine SpriteAnimation::resetMain(float f_time) {
  co_await Seconds(f_time);
  co_await NextFrame();
}

void SpriteAnimation::Advance() {
  // Runs share the counter, so another may have shown the last frame during this one's wait.
  if (HasFramesLeft()) ShowNextFrame();
  if (HasFramesLeft() || !isLoop) return;
  // With frames A, B and C, C gives way to A at once and the counter then stands at 1, so
  // intervals[0] is waited for only before the first A.
  currentClip = 0;
  if (clip.size() > 1) ShowNextFrame();
}

void SpriteAnimation::ShowNextFrame() {
  animTargetImage->picture = clip[currentClip++];
  animTargetImage->SetNativeSize();
}

}  // namespace nocturo

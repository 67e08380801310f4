#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace nocturo {

// Swaps an image through a list of frames, once or in a loop.
class SpriteAnimation : public Component {
 public:
  using OnFinished = Event;

  static void Describe(Schema<SpriteAnimation>& is);

  std::vector<Picture> clip;
  std::vector<float> intervals;  // the wait before each frame
  bool isLoop = false;           // the last frame gives way to the first at once, so it is never seen
  bool destroyOnFinished = false;
  OnFinished onFinished;
  Ref<Image> animTargetImage;  // the nearest image unless the scene names another
  int currentClip = 0;         // the next frame to show

  // For the caller to start on a component of its own.
  Routine StartAnimation() { return Animate(this); }
  // A pause between runs: the time, and one frame more.
  static Routine resetMain(float f_time);

  void Validate() const override;
  void OnCreate() override;

 private:
  // Holds the animation weakly: the component that runs it may outlive it.
  static Routine Animate(Ref<SpriteAnimation> self);
  bool HasFramesLeft() const { return currentClip < std::ssize(clip); }
  void Advance();
  void ShowNextFrame();
};

}  // namespace nocturo

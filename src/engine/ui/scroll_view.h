#pragma once

#include "engine/scene/object.h"

namespace nocturo {

// Hides what the object's descendants draw outside a box, and keeps presses outside it from them.
class Clip : public Component {
 public:
  static void Describe(Schema<Clip>& is) { is.Field("rect", &Clip::rect); }

  Rect rect;
};

// Slides its content under the finger, within the Clip beside it. Where the content's position is 0 0 it is at its
// left and top end.
class ScrollView : public Component {
 public:
  static void Describe(Schema<ScrollView>& is);

  bool horizontal = true;
  bool vertical = false;
  bool clamped = true;  // a drag stops at the content's ends
  bool inertia = true;  // the content coasts on after a release
  Ref<Object> content;
  Vec2 contentSize;
  Event onValueChanged;  // runs in every frame in which the content has moved

  // 0 at the left or bottom end of the content, 1 at the right or top end.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 normalized);

  void OnFrame() override;
  bool TakesDrags() const override { return true; }
  void OnDragStart(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

 private:
  // How far the content can slide.
  Vec2 Travel() const;
  void SlideTo(Vec2 position);

  bool isHeld = false;
  Vec2 heldPosition;
  Vec2 lastPosition;
  Vec2 velocity;  // units a frame
};

}  // namespace nocturo

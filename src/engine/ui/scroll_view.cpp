/*
 * Keeps a content object's position between minus its travel and 0 on each axis while clamped.
 * Drags set the position from a running finger position, and the frame step measures speed while
 * held, then coasts on it after release.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace nocturo {
namespace {

constexpr float kFriction = 0.95f;   // the share of its speed that coasting content keeps each frame
constexpr float kLeastSpeed = 0.3f;  // units a frame
constexpr float kSpeedSmoothing = 0.4f;

float Share(float part, float whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& is) {
  is.Field("horizontal", &ScrollView::horizontal);
  is.Field("vertical", &ScrollView::vertical);
  is.Field("clamped", &ScrollView::clamped);
  is.Field("inertia", &ScrollView::inertia);
  is.Field("content", &ScrollView::content);
  is.Field("contentSize", &ScrollView::contentSize);
  is.Field("onValueChanged", &ScrollView::onValueChanged);
}

Vec2 ScrollView::Travel() const {
  const Vec2 spare = contentSize - Owner().Require<Clip>().rect.Size();
  return {std::max(spare.x, 0.0f), std::max(spare.y, 0.0f)};
}

// With a travel of 400, a position.x of -100 gives 0.25. The vertical share is flipped because
// position.y is 0 at the top. Without travel the result is 0 across and 1 up.
Vec2 ScrollView::NormalizedPosition() const {
  return {Share(-content->position.x, Travel().x), 1 - Share(-content->position.y, Travel().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 normalized) {
  content->position = Vec2{-normalized.x, normalized.y - 1} * Travel();
}

void ScrollView::SlideTo(Vec2 position) {
  if (clamped) position = {std::clamp(position.x, -Travel().x, 0.0f), std::clamp(position.y, -Travel().y, 0.0f)};
  if (horizontal) content->position.x = position.x;
  if (vertical) content->position.y = position.y;
}

void ScrollView::OnFrame() {
  if (isHeld) {
    velocity = Lerp(velocity, content->position - lastPosition, kSpeedSmoothing);
  } else if (inertia && velocity.Length() > kLeastSpeed) {
    SlideTo(content->position + velocity);
    velocity = velocity * kFriction;
  }
  // The exchange also records the position from which the next frame measures speed.
  if (std::exchange(lastPosition, content->position) != content->position) onValueChanged();
}

void ScrollView::OnDragStart(const Pointer&) {
  isHeld = true;
  heldPosition = content->position;
  velocity = {};
}

void ScrollView::OnDrag(const Pointer& pointer) {
  // Adds up unclamped, so a finger dragged past an end must come back as far before the content
  // follows again.
  heldPosition += content->ToParentUnits(pointer.delta);
  SlideTo(heldPosition);
}

void ScrollView::OnDragEnd(const Pointer&) { isHeld = false; }

}  // namespace nocturo

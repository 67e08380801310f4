/*
 * Places an image, judges presses on it and draws it. Box gives the local rectangle on which hit
 * testing and drawing build. PressAt first tests the wider HitBox and then, for images that are
 * hit by their drawn shape, measures the distance to that shape to tell a press on it from one
 * just beside it.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/content/drawn_shape.h"
#include "engine/draw/painter.h"

namespace nocturo {

void Image::Describe(Schema<Image>& is) {
  is.Field("picture", &Image::picture);
  is.Field("color", &Image::color);
  is.Field("solid", &Image::solid);
  is.Field("hit", &Image::hit);
  is.Field("stretch", &Image::stretch);
  is.Field("fillAmount", &Image::fillAmount);
  is.Field("rect", &Image::rect);
  is.Field("hitBox", &Image::hitBox);
}

namespace {

float ScaleOf(const Transform& transform) { return std::max(transform.xAxis.Length(), transform.yAxis.Length()); }

}  // namespace

Rect Image::Box() const {
  // Brings the visible screen into local units, so that the image covers it whatever the object's
  // own transform.
  if (stretch) return Owner().WorldTransform().Inverse().Bounds(Screen().visible);
  return rect.value_or(picture.Box());
}

// An explicit hit box or stretching turns shape testing off, and then any point in the hit box
// counts as on the image.
bool Image::HitsDrawn() const { return picture && !picture.Name().empty() && !hitBox && !stretch; }

Rect Image::HitBox() const {
  const Transform transform = Owner().WorldTransform();
  if (HitsDrawn()) {
    const Rect box = Box();
    if (box.IsEmpty() || transform.IsFlat()) return {};
    // Divided by the scale to give local units: at scale 2, half as many of them make up a
    // fingertip.
    const float reach = kFingertip / ScaleOf(transform);
    return {box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach};
  }
  const Rect box = hitBox.value_or(Box());
  if (box.IsEmpty() || transform.IsFlat()) return {};
  return box.AtLeast({kLeastHitSize.x / transform.xAxis.Length(), kLeastHitSize.y / transform.yAxis.Length()});
}

Image::Press Image::PressAt(const Transform& transform, Vec2 position) const {
  const Vec2 local = transform.Inverse().Apply(position);
  if (!HitBox().Contains(local)) return Press::kMissed;
  if (!HitsDrawn()) return Press::kOn;
  const float distance = DistanceToDrawn(transform, local);
  return distance <= 0 ? Press::kOn : distance <= kFingertip ? Press::kBeside : Press::kMissed;
}

bool Image::DrawsAt(const Transform& transform, Vec2 position) const {
  const Vec2 local = transform.Inverse().Apply(position);
  if (!picture) return solid && Box().Contains(local);
  return DistanceToDrawn(transform, local) <= 0;
}

float Image::DistanceToDrawn(const Transform& transform, Vec2 local) const {
  // Into the picture's own units, where it is drawn at another size.
  const Rect box = Box();
  const Rect own = picture.Box();
  // Picture units per local unit. A picture of 100 by 100 shown at 50 by 25 gives 2 and 4; a
  // distance of 10 picture units then counts as 10 / 2 = 5 local ones, before scaling.
  const Vec2 stretch{own.width / box.width, own.height / box.height};
  const float distance = picture.Shape().DistanceTo(own.Corner() + (local - box.Corner()) * stretch);
  // Counted along the axis that the picture is drawn largest on, so that no press beyond a fingertip lands.
  return distance * ScaleOf(transform) / std::min(stretch.x, stretch.y);
}

void Image::Draw(Painter& painter) {
  const float share = std::clamp(fillAmount, 0.0f, 1.0f);
  Rect box = Box();
  // The box and the part of the texture shrink by the same share, so a partly filled picture is
  // cut off at the right and not squeezed.
  box.width *= share;
  if ((picture || solid) && color.a > 0 && painter.IsOnScreen(box)) {
    painter.DrawRect(picture.Texture(), box, {0, 0, share, 1}, color);
  }
}

}  // namespace nocturo

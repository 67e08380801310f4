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
  is.Field("hitDrawn", &Image::hitDrawn);
}

namespace {

// A fingertip in the object's own units, for a press whose distance to what is drawn counts along the longer axis.
float FingertipWithin(const Transform& transform) {
  const float scale = std::max(transform.xAxis.Length(), transform.yAxis.Length());
  return std::min(Image::kFingertip / scale, DrawnShape::kReach);
}

}  // namespace

Rect Image::Box() const {
  if (stretch) return Owner().WorldTransform().Inverse().Bounds(Screen().visible);
  return rect.value_or(picture.Box());
}

Rect Image::HitBox() const {
  const Transform transform = Owner().WorldTransform();
  if (hitDrawn) {
    const Rect box = Box();
    if (box.IsEmpty() || transform.IsFlat() || !picture) return {};
    const float reach = FingertipWithin(transform);
    return {box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach};
  }
  const Rect box = hitBox.value_or(Box());
  if (box.IsEmpty() || transform.IsFlat()) return {};
  return box.AtLeast({kLeastHitSize.x / transform.xAxis.Length(), kLeastHitSize.y / transform.yAxis.Length()});
}

bool Image::TakesPressAt(const Transform& transform, Vec2 position) const {
  const Vec2 local = transform.Inverse().Apply(position);
  if (!HitBox().Contains(local)) return false;
  if (!hitDrawn) return true;
  // Into the picture's own units, where it is drawn at another size.
  const Rect box = Box();
  const Rect own = picture.Box();
  const Vec2 stretch{own.width / box.width, own.height / box.height};
  const Vec2 inPicture = own.Corner() + (local - box.Corner()) * stretch;
  const float fingertip = FingertipWithin(transform) * std::min(stretch.x, stretch.y);
  return picture.Shape().DistanceTo(inPicture) <= fingertip;
}

void Image::Draw(Painter& painter) {
  const float share = std::clamp(fillAmount, 0.0f, 1.0f);
  Rect box = Box();
  box.width *= share;
  if ((picture || solid) && color.a > 0 && painter.IsOnScreen(box)) {
    painter.DrawRect(picture.Texture(), box, {0, 0, share, 1}, color);
  }
}

}  // namespace nocturo

#include "engine/ui/image.h"

#include <algorithm>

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

Rect Image::Box() const {
  if (stretch) return Owner().WorldTransform().Inverse().Bounds(Screen().visible);
  return rect.value_or(picture.Box());
}

Rect Image::HitBox() const {
  const Rect box = hitBox.value_or(Box());
  const Transform transform = Owner().WorldTransform();
  if (box.IsEmpty() || transform.IsFlat()) return {};
  return box.AtLeast({kLeastHitSize.x / transform.xAxis.Length(), kLeastHitSize.y / transform.yAxis.Length()});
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

#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace nocturo {

// Shows a picture, or a plain colour, or nothing at all and only takes hits.
class Image : public Component {
 public:
  // However small the picture, a finger has this much to hit.
  static constexpr Vec2 kLeastHitSize{72, 72};

  static void Describe(Schema<Image>& is);

  Picture picture;
  Color color;                 // tints the picture
  bool solid = false;          // without a picture, fills its box with the colour
  bool hit = false;            // takes presses, and so hides what lies below from them
  bool stretch = false;        // covers all of the screen that is visible
  float fillAmount = 1;        // the share of its width that is drawn, from the left
  std::optional<Rect> rect;    // where it is drawn, instead of at the picture's own size
  std::optional<Rect> hitBox;  // where it takes presses, instead of where it is drawn

  void SetNativeSize() { rect.reset(); }
  // Both in the object's own units.
  Rect Box() const;
  Rect HitBox() const;

  void Draw(Painter& painter) override;
};

}  // namespace nocturo

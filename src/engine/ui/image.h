#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace nocturo {

// Shows a picture, or a plain colour, or nothing at all and only takes hits.
class Image : public Component {
 public:
  // However small the picture, a finger has this much to hit.
  static constexpr Vec2 kLeastHitSize{72, 72};
  // How far from what a picture draws a press on the screen may land and still be meant for it, in design units.
  static constexpr float kFingertip = 18;

  static void Describe(Schema<Image>& is);

  Picture picture;
  Color color;                 // tints the picture
  bool solid = false;          // without a picture, fills its box with the colour
  bool hit = false;            // takes presses, and so hides what lies below from them
  bool stretch = false;        // covers all of the screen that is visible
  float fillAmount = 1;        // the share of its width that is drawn, from the left
  std::optional<Rect> rect;    // where it is drawn, instead of at the picture's own size
  std::optional<Rect> hitBox;  // where it takes presses, instead of where it is drawn
  bool hitDrawn = false;       // takes presses on what its picture draws and a fingertip around it, and nowhere else

  void SetNativeSize() { rect.reset(); }
  // Both in the object's own units.
  Rect Box() const;
  // Where it may take presses.
  Rect HitBox() const;
  // Whether a press at the point, in design units, lands on it where it is placed so.
  bool TakesPressAt(const Transform& transform, Vec2 position) const;

  void Draw(Painter& painter) override;
};

}  // namespace nocturo

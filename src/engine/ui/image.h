#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace nocturo {

// Shows a picture, or a plain colour, or nothing at all and only takes hits.
class Image : public Component {
 public:
  // However small the picture, a finger has this much to hit.
  static constexpr Vec2 kLeastHitSize{72, 72};
  // How far from what a picture draws a press on the screen may land and still be meant for it, in design units:
  // half the smallest thing that the rooms ask a player to tap (the ball stowed in a drawer, 36 units tall), which is
  // also what the least hit size leaves around it.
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

  void SetNativeSize() { rect.reset(); }
  // Both in the object's own units.
  Rect Box() const;
  // Where it may take presses.
  Rect HitBox() const;

  enum class Press { kMissed, kOn, kBeside };  // beside: within a fingertip of what it draws, but not on it
  // How a press at the point, in design units, meets it where it is placed so.
  Press PressAt(const Transform& transform, Vec2 position) const;
  // Whether it draws at the point at least half opaque.
  bool DrawsAt(const Transform& transform, Vec2 position) const;

  void Draw(Painter& painter) override;

 private:
  // Without a hitBox, a baked picture takes presses on what it draws and a fingertip around it, and nowhere else.
  bool HitsDrawn() const;
  // From a point in its own units to what its picture draws, in units of the screen.
  float DistanceToDrawn(const Transform& transform, Vec2 local) const;
};

}  // namespace nocturo

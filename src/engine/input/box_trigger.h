#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace nocturo {

// A box that dragged objects can touch, or that touches others while its object is dragged.
class BoxTrigger : public Component {
 public:
  static void Describe(Schema<BoxTrigger>& is) { is.Field("rect", &BoxTrigger::rect); }

  std::optional<Rect> rect;  // without one, the box of the object's picture

  // In the object's own units.
  Rect Box() const;

  void Validate() const override;
};

}  // namespace nocturo

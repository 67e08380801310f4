/*
 * Finds a trigger's box, its own or else the picture's, and rejects an object with neither.
 */
#include "engine/input/box_trigger.h"

#include "engine/ui/image.h"

namespace nocturo {

Rect BoxTrigger::Box() const { return rect ? *rect : Owner().Require<Image>().Box(); }

void BoxTrigger::Validate() const {
  if (!rect && !Owner().Get<Image>()) throw ContentError("a collider needs a picture or a box of its own");
}

}  // namespace nocturo

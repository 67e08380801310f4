#pragma once

#include "engine/scene/object.h"
#include "engine/time/tween.h"
#include "engine/ui/widgets.h"

namespace nocturo {

// Fades an object that has a canvas group, with all that lies below it.
inline Tween FadeGroup(Ref<Object> object, float from, float to, float seconds) {
  const Ref group = &object->Require<CanvasGroup>();
  group->alpha = from;
  return TweenValue(object, from, to, seconds, [group](float alpha) { group->alpha = alpha; });
}

}  // namespace nocturo

/*
 * Ties type names to functions that make a component, beginning with the engine's own types. Add
 * uses emplace, so when a name is added twice, the first type keeps it.
 */
#include "engine/content/registry.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/view.h"
#include "engine/input/box_trigger.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"

namespace nocturo {

ComponentRegistry::ComponentRegistry() {
  Add<Animator, AudioSource, BoxTrigger, Button, Camera, CanvasGroup, CanvasScaler, Clip, Image, InputField, ScreenFade,
      ScrollView, Text, Typewriter>();
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) const {
  const auto factory = factories.find(name);
  return factory == factories.end() ? nullptr : factory->second();
}

}  // namespace nocturo

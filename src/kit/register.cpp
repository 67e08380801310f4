/*
 * Hands the kit's component types, the store's app listener among them, to the registry that the
 * caller passes in, one call per type.
 */
#include "kit/register.h"

#include "engine/content/registry.h"
#include "kit/app/local_position_printer.h"
#include "kit/app/ov_app_state.h"
#include "kit/app/sound_pause_components.h"
#include "kit/store/x_player_prefs.h"

namespace nocturo {

void RegisterKitComponents(ComponentRegistry& registry) {
  registry.Add<LocalPositionPrinter>();
  registry.Add<OVAppState>();
  registry.Add<SoundPauseComponents>();
  registry.Add<XPlayerPrefsAppListener>();
}

}  // namespace nocturo

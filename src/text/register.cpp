/*
 * Adds LocalizeUtil to the given registry, so that a scene can bring its own instance.
 */
#include "text/register.h"

#include "engine/content/registry.h"
#include "text/localize_util.h"

namespace nocturo {

void RegisterTextComponents(ComponentRegistry& registry) { registry.Add<LocalizeUtil>(); }

}  // namespace nocturo

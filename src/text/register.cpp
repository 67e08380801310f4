#include "text/register.h"

#include "engine/content/registry.h"

namespace nocturo {

void RegisterTextComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace nocturo

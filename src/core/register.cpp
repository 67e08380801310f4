#include "core/register.h"

#include "engine/content/registry.h"

namespace nocturo {

void RegisterCoreComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace nocturo

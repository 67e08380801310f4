#include "kit/register.h"

#include "engine/content/registry.h"

namespace nocturo {

void RegisterKitComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace nocturo

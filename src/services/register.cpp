#include "services/register.h"

#include "engine/content/registry.h"

namespace nocturo {

void RegisterServicesComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace nocturo

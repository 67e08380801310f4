#include "screens/register.h"

#include "engine/content/registry.h"

namespace nocturo {

void RegisterScreensComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace nocturo

#include "stages/register.h"

#include "engine/content/registry.h"

namespace nocturo {

void RegisterStagesComponents(ComponentRegistry& registry) { registry.Add<>(); }

}  // namespace nocturo

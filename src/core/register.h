#pragma once

namespace nocturo {

class ComponentRegistry;

// Lets scenes name the components of this floor.
void RegisterCoreComponents(ComponentRegistry& registry);

}  // namespace nocturo

#pragma once

namespace nocturo {

class ComponentRegistry;

// Lets scenes name the components of this floor.
void RegisterTextComponents(ComponentRegistry& registry);

}  // namespace nocturo

#pragma once

#include "engine/content/node.h"

namespace nocturo {

// Replaces the prefab uses, repeats and pages below the element by the objects that they stand for.
void ExpandChildren(Node& element);

}  // namespace nocturo

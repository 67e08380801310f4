#pragma once

// All that playtest knows of the game's own classes.

#include <string>
#include <vector>

namespace nocturo {

bool IsMasked();
// The entries of the item bar; none outside a stage.
std::vector<std::string> BarEntries();
// Sets what the game would have set on its way to the scene.
void PrepareForScene(const std::string& scene);

}  // namespace nocturo

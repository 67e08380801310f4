#pragma once

// All that playtest knows of the game's own classes.

#include <string>
#include <vector>

namespace nocturo {

class Object;

bool IsMasked();
// The mask, whose picture (its own or one below it) swallows every press while it is up; null while it is down.
const Object* BlockingMask();
// The entries of the item bar; none outside a stage.
std::vector<std::string> BarEntries();
// Sets what the game would have set on its way to the scene.
void PrepareForScene(const std::string& scene);

}  // namespace nocturo

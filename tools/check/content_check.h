#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nocturo {

// Each check needs a running engine, and answers one line for each fault that it finds.
using Faults = std::vector<std::string>;

// Builds every scene, and reads every prefab and setting.
Faults CheckScenes();
// The characters of scenes, settings and texts that the font cannot draw.
Faults CheckCharacters();
// The pictures and sounds that the code names.
Faults CheckNames();
// The rows that a language lacks.
Faults CheckTexts();

Faults CheckAllContent();

}  // namespace nocturo

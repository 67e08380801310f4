#pragma once

#include <filesystem>

namespace nocturo {

// Bakes every sound under content/sound to out/sounds/NAME.ogg and lists them in out/sounds.tsv.
// Bakes all that it can, then throws with a "file:line: why" line for each fault.
void BakeSounds(const std::filesystem::path& content, const std::filesystem::path& out, int jobs);

}  // namespace nocturo

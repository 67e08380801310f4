#pragma once

#include <filesystem>

namespace nocturo {

// Bakes every symbol under content/art to out/pictures/NAME.png and lists them in out/pictures.tsv.
// Bakes all that it can, then throws with a "file:line: why" line for each fault.
void BakePictures(const std::filesystem::path& content, const std::filesystem::path& out, int jobs);

}  // namespace nocturo

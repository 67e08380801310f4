#pragma once

#include <filesystem>
#include <vector>

namespace nocturo {

// Cuts the game's typeface down to printable ASCII and the characters of every file in `textFolders`: out/font.otf.
void BakeFont(const std::vector<std::filesystem::path>& textFolders, const std::filesystem::path& out);

}  // namespace nocturo

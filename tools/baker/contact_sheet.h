#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nocturo {

struct ContactSheetOptions {
  std::filesystem::path to;
  // Globs over picture names, or paths of SVG sheets.
  std::vector<std::string> patterns;
  int cell = 240;
  int columns = 6;
  // Hides the names, to try whether a picture speaks for itself; the key goes to standard output.
  bool numbered = false;
};

// Draws baked pictures side by side in one PNG.
void DrawContactSheet(const std::filesystem::path& out, const ContactSheetOptions& options);

}  // namespace nocturo

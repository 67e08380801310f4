#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace nocturo {

// Writes a picture into the save folder, where another app can read it. A failure is reported and gives no path.
std::optional<std::filesystem::path> WriteShareFile(const std::string& name, std::string_view bytes);

}  // namespace nocturo

#include "services/sharing/share_file.h"

#include "engine/base/log.h"
#include "services/current_host.h"

namespace nocturo {

std::optional<std::filesystem::path> WriteShareFile(const std::string& name, std::string_view bytes) {
  Storage& storage = CurrentHost().GetStorage();
  std::filesystem::path path = storage.SaveFolder() / name;
  try {
    std::filesystem::create_directories(path.parent_path());
    storage.Write(name, bytes);
    return path;
  } catch (const std::system_error& error) {
    Report("The picture to share could not be written: " + std::string(error.what()));
    return std::nullopt;
  }
}

}  // namespace nocturo

#pragma once

#include <filesystem>
#include <string>

#include "host/file_storage.h"
#include "host/folders.h"

namespace nocturo {

// A content folder with the built pictures, sounds and font, whose only scene is the given one, as "boot".
class FixtureContent : public TemporaryFolder {
 public:
  explicit FixtureContent(const std::string& bootScene) {
    for (const auto& entry : std::filesystem::directory_iterator(NOCTURO_BUILD_DIR "/content")) {
      const std::filesystem::path name = entry.path().filename();
      if (name != "scenes") std::filesystem::create_symlink(entry, Path() / name);
    }
    ReplaceFile(Path() / "scenes/boot.xml", bootScene);
  }
};

}  // namespace nocturo

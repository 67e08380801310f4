#pragma once

#include <filesystem>

namespace nocturo {

std::filesystem::path ExecutablePath();

// "content" beside the executable, or else "../share/nocturo". Throws std::runtime_error if neither holds the content.
std::filesystem::path FindContentFolder();

// "nocturo" in the user's data folder.
std::filesystem::path UserSaveFolder();

// A folder that is removed, with all in it, when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  // Takes over a folder that exists.
  explicit TemporaryFolder(std::filesystem::path path) : path(std::move(path)) {}
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
};

}  // namespace nocturo

#pragma once

#include "engine/host.h"

namespace nocturo {

// Nothing for a file that is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Writes a temporary file, syncs it and renames it into place. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

// Content and saves as two folders on the disk. The save folder is made when it is first written to.
class FileStorage : public Storage {
 public:
  FileStorage(std::filesystem::path contentFolder, std::filesystem::path saveFolder)
      : contentFolder(std::move(contentFolder)), saveFolder(std::move(saveFolder)) {}

  std::filesystem::path ContentFolder() const override { return contentFolder; }
  std::optional<std::string> ReadContent(std::string_view name) const override;

  std::filesystem::path SaveFolder() const override { return saveFolder; }
  bool Exists(std::string_view name) const override;
  std::optional<std::string> Read(std::string_view name) const override;
  std::optional<std::filesystem::file_time_type> WrittenAt(std::string_view name) const override;
  void Write(std::string_view name, std::string_view bytes) override;
  void Rename(std::string_view from, std::string_view to) override;

 private:
  std::filesystem::path contentFolder;
  std::filesystem::path saveFolder;
};

}  // namespace nocturo

/*
 * Reads whole files from a content folder and a save folder, and changes only the saves. A save is
 * written to a temporary file, synced, then renamed over the old one, so that a crash leaves
 * either the old bytes or the new. Reads that fail answer nothing; writes and renames that fail
 * throw.
 */
#include "host/file_storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

namespace nocturo {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(fs::path file, int flags) : path(std::move(file)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (descriptor < 0) Fail();
  }
  ~OpenFile() { close(descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = write(descriptor, bytes.data(), bytes.size());
      if (written < 0 && errno != EINTR) Fail();
      if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  // Some file systems cannot sync a folder, and say so with EINVAL.
  void Sync() {
    if (fsync(descriptor) != 0 && errno != EINVAL) Fail();
  }

 private:
  [[noreturn]] void Fail() const { throw std::system_error(errno, std::generic_category(), path.string()); }

  // Declared before the descriptor, since members are set up in this order and opening reads the
  // path.
  fs::path path;
  int descriptor;
};

void RenameDurably(const fs::path& from, const fs::path& to) {
  fs::rename(from, to);
  // The new name is held by the folder, so that is what is synced; absolute gives a bare file name
  // a parent to open.
  OpenFile(fs::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // An empty file gives an empty string, not nothing; one that has shrunk since its size was taken
  // gives nothing.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(fs::absolute(file).parent_path());
  const fs::path temporary = file.string() + ".tmp";
  try {
    OpenFile output(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    output.Write(bytes);
    output.Sync();
    RenameDurably(temporary, file);
  } catch (const std::system_error&) {
    // When only the folder's sync failed, the rename has already happened: no temporary file is
    // left to unlink, and the file holds the new bytes though this throws.
    unlink(temporary.c_str());
    throw;
  }
}

std::optional<std::string> FileStorage::ReadContent(std::string_view name) const {
  return ReadFile(contentFolder / name);
}

bool FileStorage::Exists(std::string_view name) const {
  std::error_code ignored;
  return fs::exists(saveFolder / name, ignored);
}

std::optional<std::string> FileStorage::Read(std::string_view name) const { return ReadFile(saveFolder / name); }

std::optional<fs::file_time_type> FileStorage::WrittenAt(std::string_view name) const {
  std::error_code error;
  const fs::file_time_type time = fs::last_write_time(saveFolder / name, error);
  if (error) return std::nullopt;
  return time;
}

void FileStorage::Write(std::string_view name, std::string_view bytes) { ReplaceFile(saveFolder / name, bytes); }

void FileStorage::Rename(std::string_view from, std::string_view to) {
  RenameDurably(saveFolder / from, saveFolder / to);
}

}  // namespace nocturo

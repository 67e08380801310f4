/*
 * Works out where the game's content and saves live, from the running executable and the
 * environment, and makes folders that vanish with their object. The save folder is only named
 * here, not made.
 */
#include "host/folders.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace nocturo {
namespace {

namespace fs = std::filesystem;

fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

fs::path ExecutablePath() { return fs::read_symlink("/proc/self/exe"); }

// For an executable in /opt/game/bin this tries /opt/game/bin/content, then
// /opt/game/share/nocturo.
fs::path FindContentFolder() {
  const fs::path home = ExecutablePath().parent_path();
  const fs::path beside = home / "content";
  const fs::path installed = home.parent_path() / "share" / "nocturo";
  for (const fs::path& folder : {beside, installed}) {
    if (fs::exists(folder / "pictures.tsv")) return folder;
  }
  throw std::runtime_error(
      fmt::format("the game's content is in neither {} nor {}", beside.string(), installed.string()));
}

fs::path UserSaveFolder() {
  // An unset variable gives an empty path, which is not absolute, so it falls through to HOME as a
  // relative one does.
  if (const fs::path data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "nocturo";
  return PathFromEnvironment("HOME") / ".local" / "share" / "nocturo";
}

TemporaryFolder::TemporaryFolder() {
  // mkdtemp replaces the X's in place, so pattern then holds the real name.
  std::string pattern = fs::temp_directory_path() / "nocturo-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

}  // namespace nocturo

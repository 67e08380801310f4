/*
 * Remembers, for each save file whose last write failed, the time from which it may be tried
 * again. An empty retryAt means that all is well, and a report is made only when it stops or
 * starts being empty.
 */
#include "engine/save_watch.h"

#include <fmt/format.h>

#include <utility>

#include "engine/base/log.h"

namespace nocturo {

void SaveWatch::SetNotice(Notice tell) {
  notice = std::move(tell);
  if (!notice || !untoldFolder) return;
  // Copied and cleared before the call, so that a notice which calls SetNotice again is not told
  // twice.
  const std::filesystem::path folder = *untoldFolder;
  untoldFolder.reset();
  notice(folder);
}

bool SaveWatch::IsDue(const std::filesystem::path& file) const {
  const auto failed = retryAt.find(file);
  return failed == retryAt.end() || HasReached(clock.RealNow(), failed->second);
}

void SaveWatch::Failed(const std::filesystem::path& file, const std::exception& error) {
  const bool isNew = retryAt.empty();
  retryAt[file] = clock.RealNow() + kRetrySeconds;
  if (!isNew) return;
  Report(fmt::format("Progress cannot be saved: {}", error.what()));
  if (notice) {
    notice(file.parent_path());
  } else {
    untoldFolder = file.parent_path();
  }
}

void SaveWatch::Written(const std::filesystem::path& file) {
  if (retryAt.erase(file) == 0 || !retryAt.empty()) return;
  untoldFolder.reset();
  Report("Progress is saved again.");
}

}  // namespace nocturo

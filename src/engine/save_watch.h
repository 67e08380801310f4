#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "engine/time/clock.h"

namespace nocturo {

// Keeps track of the writes of the save files. The first failure while every file is fine is reported, and the player
// is told of it once; nothing more is said until every file that failed has been written again. A file that failed is
// tried again only after a pause, so that a broken disk is not hammered every frame.
class SaveWatch {
 public:
  static constexpr double kRetrySeconds = 2;

  // Tells the player that progress cannot be saved in that folder. It runs during a frame's save.
  using Notice = std::function<void(const std::filesystem::path& folder)>;

  explicit SaveWatch(const Clock& clock) : clock(clock) {}

  // The game's way of telling the player. A failure that came before it is told as soon as it is set.
  void SetNotice(Notice tell);

  // Whether the file may be written now; not for a while after a write of it failed.
  bool IsDue(const std::filesystem::path& file) const;
  bool HasFailed(const std::filesystem::path& file) const { return retryAt.contains(file); }

  void Failed(const std::filesystem::path& file, const std::exception& error);
  void Written(const std::filesystem::path& file);

 private:
  const Clock& clock;
  std::map<std::filesystem::path, double> retryAt;
  Notice notice;
  std::optional<std::filesystem::path> untoldFolder;
};

}  // namespace nocturo

#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "baker/sound_line.h"

namespace nocturo {

// A new temporary folder in which outside programs work. It is deleted with this object.
class Workshop {
 public:
  Workshop();
  ~Workshop();
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  std::string File(const char* name) const { return folder / name; }

  // Runs a program from the PATH, with no shell, and gives all that it printed. A failure is laid to `user`.
  std::string Run(const SoundLine& user, std::vector<std::string> command) const;

 private:
  std::filesystem::path folder;
};

}  // namespace nocturo

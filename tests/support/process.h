#pragma once

#include <string>
#include <vector>

namespace nocturo {

inline constexpr char kPlaytest[] = NOCTURO_BUILD_DIR "/playtest";

struct ProcessResult {
  int exitCode = 0;  // 128 and the signal's number if a signal ended it
  std::string output;
  std::string errors;
};

// Runs a program to its end. The first word names it, and the rest are its arguments.
ProcessResult RunProcess(std::vector<std::string> words, const std::string& input = "");

}  // namespace nocturo

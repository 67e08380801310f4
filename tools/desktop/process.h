#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "host/folders.h"

namespace nocturo {

struct ProcessResult {
  int exitCode = 0;  // 128 and the signal's number if a signal ended it
  std::string output;
  std::string errors;
};

// A program that runs beside this one, and is ended with this object. The first word names it, and the rest are its
// arguments.
class Process {
 public:
  explicit Process(std::vector<std::string> words, const std::string& input = "");
  ~Process();

  pid_t Id() const { return id; }
  std::string OutputSoFar() const;
  ProcessResult Wait();

 private:
  TemporaryFolder streams;
  pid_t id = 0;
};

inline ProcessResult RunProcess(std::vector<std::string> words, const std::string& input = "") {
  return Process(std::move(words), input).Wait();
}

}  // namespace nocturo

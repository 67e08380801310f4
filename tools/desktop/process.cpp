/*
 * Starts a program with its standard streams tied to files in a temporary folder. Unlike a pipe, a
 * file never fills up and blocks the program, and it can be read while the program still runs.
 * Both Wait and the destructor reap the child, and an id of 0 means that none is left to reap.
 */
#include "desktop/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <system_error>
#include <utility>

#include "argument_vector.h"
#include "host/file_storage.h"

namespace nocturo {

Process::Process(std::vector<std::string> words, const std::string& input) {
  const std::filesystem::path& folder = streams.Path();
  // The unnamed stream closes at the end of this statement, so the input is on file before the
  // program opens it.
  std::ofstream(folder / "in") << input;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, (folder / "in").c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (folder / "out").c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / "err").c_str(), O_WRONLY | O_CREAT, 0600);

  const std::vector<char*> argv = ArgumentVector(words);
  const int error = posix_spawnp(&id, argv.front(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), words.front());
}

Process::~Process() {
  if (id == 0) return;
  kill(id, SIGTERM);
  waitpid(id, nullptr, 0);
}

std::string Process::OutputSoFar() const { return ReadFile(streams.Path() / "out").value_or(""); }

ProcessResult Process::Wait() {
  int status = 0;
  // The id is cleared so that the destructor does not signal a number that may by then belong to
  // another process.
  waitpid(std::exchange(id, 0), &status, 0);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), OutputSoFar(),
          ReadFile(streams.Path() / "err").value_or("")};
}

}  // namespace nocturo

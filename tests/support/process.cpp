/*
 * Runs a program to its end with the given input and returns its exit code, output and error text.
 * All three streams go through files in a temporary folder, so a child that writes a lot cannot
 * block on a full pipe.
 */
#include "support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <system_error>

#include "host/file_storage.h"
#include "host/folders.h"

namespace nocturo {

// The words must not be empty, as the first names the program.
ProcessResult RunProcess(std::vector<std::string> words, const std::string& input) {
  const TemporaryFolder folder;
  const std::string in = folder.Path() / "in";
  const std::string out = folder.Path() / "out";
  const std::string err = folder.Path() / "err";
  // The temporary stream closes at the end of this statement, so the input is complete before the
  // child opens it.
  std::ofstream(in) << input;

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT, 0600);

  // The extra last element stays null, which ends the argument list.
  std::vector<char*> argv(words.size() + 1);
  for (std::size_t i = 0; i < words.size(); ++i) argv[i] = words[i].data();
  pid_t child = 0;
  const int error = posix_spawnp(&child, argv.front(), &streams, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error != 0) throw std::system_error(error, std::generic_category(), words.front());

  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal gives 128 plus its number, so signal 9 becomes 137.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadFile(out).value(), ReadFile(err).value()};
}

}  // namespace nocturo

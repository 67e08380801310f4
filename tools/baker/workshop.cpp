/*
 * Gives its owner a new temporary folder, removed with all its contents at the end, and runs
 * outside tools without a shell. Run collects what a tool prints in the folder's `log` file and
 * returns it, or fails in the name of the given source line. Each run overwrites that log, so one
 * Workshop must not run two tools at once.
 */
#include "baker/workshop.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "argument_vector.h"
#include "baker/files.h"

namespace nocturo {

namespace fs = std::filesystem;

namespace {

pid_t Spawn(const SoundLine& user, std::vector<std::string>& command, const std::string& log) {
  const std::vector<char*> arguments = ArgumentVector(command);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Must follow the opening of standard output, since the actions are carried out in order and
  // this copies whatever it then points to.
  posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  if (error != 0) user.Fail(fmt::format("cannot run {}: {}", command[0], std::generic_category().message(error)));
  return child;
}

}  // namespace

Workshop::Workshop() {
  // mkdtemp replaces the X's in place, so the name has to be a writable string.
  std::string name = fs::temp_directory_path() / "nocturo-baker-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  folder = name;
}

Workshop::~Workshop() {
  // Taking an error code keeps remove_all from throwing file system errors out of the destructor.
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}

std::string Workshop::Run(const SoundLine& user, std::vector<std::string> command) const {
  const std::string log = File("log");
  int status = 0;
  // A status of 0 means a normal exit with code 0, so death by a signal counts as failure too.
  const bool succeeded = waitpid(Spawn(user, command, log), &status, 0) > 0 && status == 0;
  const std::string output = ReadWholeFile(log);
  if (!succeeded) user.Fail(fmt::format("{} failed: {}", command[0], output.substr(0, output.find('\n'))));
  return output;
}

}  // namespace nocturo

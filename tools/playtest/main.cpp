/*
 * Runs the game under the control of a script or of commands on standard input. Arguments are
 * parsed into one struct, Run fills in the size and folders, and Play feeds lines to a Session
 * until they run out or the session wants a restart. A restart replaces the whole process through
 * execv, so what must survive it has to be on the new command line: the save folder, the window
 * size and the number of script lines done. Commands on standard input each get a JSON answer and
 * may fail one by one, while a script ends at its first failure.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <system_error>

#include "app/components.h"
#include "argument_vector.h"
#include "host/folders.h"
#include "playtest/failure.h"
#include "playtest/session.h"

namespace nocturo {
namespace {

struct Arguments {
  Session::Options options{.scene = kBootScene};
  std::string size = "640x1136";
  std::vector<std::string> flags;
  std::string script;
  // What a restart hands to the next process.
  std::size_t linesDone = 0;
  bool isSaveFolderTemporary = false;
};

void DescribeArguments(CLI::App& app, Arguments& arguments) {
  app.add_option("script", arguments.script, "A walkthrough; without one, commands are read from standard input");
  app.add_option("--data", arguments.options.saveFolder, "The save folder (default: a new temporary one)");
  // Without allow_extra_args(false) a vector option takes the words that follow as well, and
  // `--pref A=1 walk.txt` would swallow the script.
  app.add_option("--pref", arguments.flags, "Store KEY=INT before boot")->allow_extra_args(false);
  app.add_option("--size", arguments.size, "The window in pixels, WxH")->capture_default_str();
  app.add_option("--seed", arguments.options.seed, "The seed of all randomness")->capture_default_str();
  app.add_option("--scene", arguments.options.scene, "Start here instead of in the boot scene");
  app.add_option("--content", arguments.options.contentFolder, "The baked content (default: the build's)");
  app.add_flag("--check-tap-areas", arguments.options.checkTapAreas,
               "Before each action, fail where a tap area does not cover what is drawn");
  app.add_option("--see-through", arguments.options.seeThrough,
                 "With --check-tap-areas: an object whose pictures let presses through to what lies behind")
      ->allow_extra_args(false);
  // An empty group hides an option from the help text. These two are passed by Restart.
  app.add_option("--lines-done", arguments.linesDone)->group("");
  app.add_flag("--temporary", arguments.isSaveFolderTemporary)->group("");
}

void StoreFlags(Session& session, const std::vector<std::string>& flags) {
  for (const std::string& flag : flags) {
    // The last equals sign splits the flag, so "A=B=2" stores 2 under "A=B".
    const std::size_t equals = flag.rfind('=');
    if (equals == std::string::npos) throw PlayFailure("expected --pref KEY=INT, but saw \"{}\"", flag);
    session.StoreFlag(flag.substr(0, equals), ParseInteger(flag.substr(equals + 1)));
  }
}

// Flushed, since a program at the other end of a pipe waits for each answer.
void Print(const Json& answer) {
  // Without an indent the answer stays on one line. Bytes that are not valid UTF-8 are replaced,
  // where dump would otherwise throw.
  std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

void AnswerCommands(Session& session) {
  // Nothing may be read ahead, since a restart would lose it.
  std::setvbuf(stdin, nullptr, _IONBF, 0);
  // WantsRestart is asked before getline, so the line after a restart stays unread in the pipe for
  // the next process.
  for (std::string line; !session.WantsRestart() && std::getline(std::cin, line);) {
    Json answer = {{"ok", true}};
    try {
      answer.update(session.Run(line));
    } catch (const std::exception& error) {
      answer = {{"ok", false}, {"error", error.what()}};
    }
    Print(answer);
  }
}

void RunScript(Session& session, Arguments& arguments) {
  const std::vector<ScriptLine> lines = ReadScript(arguments.script);
  while (!session.WantsRestart() && arguments.linesDone < lines.size()) {
    // The count goes up before the line runs. If the line at index 4 asks for a restart, 5 is
    // handed on and that line is not run again.
    const ScriptLine& line = lines[arguments.linesDone++];
    try {
      const Json answer = session.Run(line.text);
      if (!answer.empty()) Print(answer);
    } catch (const std::exception& error) {
      throw PlayFailure("{}: {}: {}", line.where, line.text, error.what());
    }
  }
}

// Answers whether the game is to start again.
bool Play(Arguments& arguments) {
  Session session(arguments.options);
  StoreFlags(session, arguments.flags);
  if (arguments.script.empty()) {
    AnswerCommands(session);
  } else {
    RunScript(session, arguments);
  }
  session.Quit();
  // Read at the end, since commands may have resized the window and a restart should keep the new
  // size.
  arguments.options.size = session.WindowSize();
  return session.WantsRestart();
}

// Flags from --pref are left out, since they are already stored and would overwrite what the game
// has saved since. The start scene is left out too, so the next process begins in the boot scene.
[[noreturn]] void Restart(const Arguments& arguments) {
  const Session::Options& options = arguments.options;
  std::vector<std::string> words = {ExecutablePath(),
                                    "--data=" + options.saveFolder.string(),
                                    "--content=" + options.contentFolder.string(),
                                    fmt::format("--size={}x{}", options.size.x, options.size.y),
                                    fmt::format("--seed={}", options.seed),
                                    fmt::format("--lines-done={}", arguments.linesDone)};
  if (arguments.isSaveFolderTemporary) words.push_back("--temporary");
  if (options.checkTapAreas) words.push_back("--check-tap-areas");
  for (const std::string& name : options.seeThrough) words.push_back("--see-through=" + name);
  if (!arguments.script.empty()) words.push_back(arguments.script);

  const std::vector<char*> argv = ArgumentVector(words);
  execv(argv.front(), argv.data());
  // Reached if execv fails, since on success it does not return. No destructors run on success, so
  // the temporary folder held by Run is still there for the next process.
  throw std::system_error(errno, std::generic_category(), "cannot restart");
}

void Run(Arguments arguments) {
  Session::Options& options = arguments.options;
  options.size = ParseSize(arguments.size);
  if (options.contentFolder.empty()) options.contentFolder = FindContentFolder();

  std::optional<TemporaryFolder> temporary;
  // After a restart the folder of the former process is taken over. On a first start without
  // --data the next line makes a new one, and a folder given by --data alone is not treated as
  // temporary.
  if (arguments.isSaveFolderTemporary) temporary.emplace(options.saveFolder);
  if (options.saveFolder.empty()) options.saveFolder = temporary.emplace().Path();
  arguments.isSaveFolderTemporary = temporary.has_value();

  if (Play(arguments)) Restart(arguments);
}

}  // namespace
}  // namespace nocturo

int main(int argc, char** argv) try {
  CLI::App app("Plays Nocturo 3 with no display, no speaker and a stepped clock. See docs/walkthroughs.md.");
  nocturo::Arguments arguments;
  nocturo::DescribeArguments(app, arguments);
  // Returns from main by itself after --help or a parse error, with the exit code CLI11 chooses.
  CLI11_PARSE(app, argc, argv);
  nocturo::Run(std::move(arguments));
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

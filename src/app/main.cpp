/*
 * Parses the command line, builds the desktop host and then the engine on top of it, and runs the
 * game loop from the boot scene until it returns.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/components.h"
#include "host/folders.h"
#include "host/window/game_loop.h"

namespace nocturo {
namespace {

constexpr char kTitle[] = "诺塔里 3";

void Play() {
  DesktopHost host(kTitle, FindContentFolder(), UserSaveFolder());
  Engine engine(host, GameComponents(), std::random_device()());
  host.window.SetIcon(Picture("app_icon").ReadPixels());
  GameLoop(host, engine).Run(kBootScene);
}

}  // namespace
}  // namespace nocturo

// CLI11_PARSE returns from main itself for --help, --version or bad arguments; exceptions from the
// other steps end in the handler below, as a message and exit code 1.
int main(int argc, char** argv) try {
  CLI::App app("Nocturo 3: slip out of the office past the boss. Click, drag and swipe with the mouse or a finger.");
  app.footer("Progress is saved in " + nocturo::UserSaveFolder().string());
  app.set_version_flag("--version", "Nocturo " NOCTURO_VERSION);
  CLI11_PARSE(app, argc, argv);
  nocturo::Play();
  return 0;
} catch (const std::exception& error) {
  std::cerr << "nocturo: " << error.what() << '\n';
  return 1;
}

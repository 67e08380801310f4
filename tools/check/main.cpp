/*
 * Runs every content check in an engine without a window and prints the faults, one to a line. The
 * exit code is 0 if there are none, and 1 if there are some or an exception ends the run.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/components.h"
#include "check/content_check.h"
#include "engine/engine.h"
#include "host/folders.h"
#include "host/headless_host.h"

int main(int argc, char** argv) try {
  using namespace nocturo;
  CLI::App app("Lists what is broken or missing in the baked content of Nocturo 3.");
  std::filesystem::path content;
  app.add_option("--content", content, "The baked content (default: the build's)");
  CLI11_PARSE(app, argc, argv);
  const TemporaryFolder saveFolder;
  HeadlessHost host(content.empty() ? FindContentFolder() : content, saveFolder.Path());
  // The checks reach this engine through Engine::Current(), so it has to live until they are done.
  const Engine engine(host, GameComponents(), 0);
  const Faults faults = CheckAllContent();
  for (const std::string& fault : faults) std::cout << fault << '\n';
  return faults.empty() ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

/*
 * The command line of the baker. The options are parsed into one Options object, and CLI11 then
 * calls back the chosen command, which passes that object to a bake step or to the contact sheet.
 * The rows of kSteps supply both the single commands and `all`. Errors thrown by a step travel out
 * through the parser to the handler of main, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <thread>

#include "baker/contact_sheet.h"
#include "baker/files.h"
#include "baker/font.h"
#include "baker/pictures.h"
#include "baker/problems.h"
#include "baker/sounds.h"

namespace nocturo {
namespace {

struct Options {
  std::filesystem::path content = "content";
  std::filesystem::path sources = "src";
  std::filesystem::path out = "build/content";
  // hardware_concurrency may return 0 when the count is unknown, hence the lower bound.
  int jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  ContactSheetOptions sheet;
};

// The folders that the game reads as they are written.
constexpr const char* kPlainFolders[] = {"scenes", "text", "settings"};

// Mirrors folder by folder, not `content` as a whole: MirrorFolder deletes what its source lacks,
// and the pictures, sounds and font also live under `out`.
void RunCopy(const Options& options) {
  for (const char* folder : kPlainFolders) MirrorFolder(options.content / folder, options.out / folder);
}

// Reads the texts from `content` and not from their copies, so the font does not depend on
// RunCopy. Code files are scanned whole, so a character in a code comment counts as well.
void RunFont(const Options& options) {
  std::vector textFolders{options.sources};
  for (const char* folder : kPlainFolders) textFolders.push_back(options.content / folder);
  BakeFont(textFolders, options.out);
}

void RunPictures(const Options& options) { BakePictures(options.content, options.out, options.jobs); }

void RunSounds(const Options& options) { BakeSounds(options.content, options.out, options.jobs); }

struct Step {
  const char* command;
  const char* description;
  void (*run)(const Options&);
};

// The order of the rows is the order in which `all` runs them.
constexpr Step kSteps[] = {
    {"copy", "Mirror the scenes, texts and settings", RunCopy},
    {"font", "Cut the font down to the characters in use", RunFont},
    {"pictures", "Bake the SVG sheets to pictures", RunPictures},
    {"sounds", "Bake the scores and recipes to Ogg Vorbis", RunSounds},
};

void AddSharedOptions(CLI::App& app, Options& options) {
  app.add_option("--content", options.content, "The folder of content sources")->check(CLI::ExistingDirectory);
  app.add_option("--sources", options.sources, "The folder of code, whose texts the font must cover too");
  app.add_option("--out", options.out, "The folder of baked content");
  // A --jobs on the command line wins over the environment variable.
  app.add_option("--jobs", options.jobs, "How many things to bake at once")
      ->envname("NOCTURO_JOBS")
      ->check(CLI::PositiveNumber);
}

void AddSheetCommand(CLI::App& app, Options& options) {
  CLI::App* command = app.add_subcommand("sheet", "Show baked pictures side by side in one PNG");
  command->add_option("--to", options.sheet.to, "The PNG to write")->required();
  // DrawContactSheet divides by the number of columns and scales to the cell, so both must be
  // positive.
  command->add_option("--cell", options.sheet.cell, "The side of a cell in pixels")->check(CLI::PositiveNumber);
  command->add_option("--columns", options.sheet.columns, "Cells in a row")->check(CLI::PositiveNumber);
  command->add_flag("--numbered", options.sheet.numbered, "Label by number only, and print the key");
  command->add_option("pattern", options.sheet.patterns, "A glob over picture names, or an SVG sheet")->required();
  command->callback([&] { DrawContactSheet(options.out, options.sheet); });
}

void AddBakeCommands(CLI::App& app, const Options& options) {
  // The callbacks run after this function has returned. Their references stay valid because kSteps
  // is static and `options` belongs to main.
  for (const Step& step : kSteps) {
    app.add_subcommand(step.command, step.description)->callback([&] { step.run(options); });
  }
  app.add_subcommand("all", "Do all of the above")->callback([&] {
    Problems problems;
    // A step that throws does not keep the later ones from running; its message waits for
    // ThrowIfAny.
    for (const Step& step : kSteps) problems.Attempt([&] { step.run(options); });
    problems.ThrowIfAny();
  });
}

}  // namespace
}  // namespace nocturo

int main(int argc, char** argv) try {
  nocturo::Options options;
  CLI::App app("Bakes the game's content from its text sources.", "baker");
  // Subcommands and options take these settings over when they are added, so this line comes
  // first. With fallthrough, shared options may follow the command, as in 'baker pictures --jobs
  // 4'.
  app.require_subcommand(1)->fallthrough()->option_defaults()->always_capture_default();
  nocturo::AddSharedOptions(app, options);
  nocturo::AddBakeCommands(app, options);
  // Added last, because the help of `all` speaks of the commands above it.
  nocturo::AddSheetCommand(app, options);
  // The work happens in here. The macro returns from main by itself on a usage error or a request
  // for help.
  CLI11_PARSE(app, argc, argv);
  return 0;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}

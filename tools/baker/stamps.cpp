/*
 * Bakes an output only if its recorded recipe hash differs or its file is missing. The record of
 * earlier runs is loaded into `previous` and then only read, so threads search it without the
 * lock, which guards `current` and the appends to the file. Save finally replaces the grown file
 * with one line for each output.
 */
#include "baker/stamps.h"

#include <fmt/format.h>

#include <fstream>

#include "baker/files.h"

namespace nocturo {

namespace fs = std::filesystem;

namespace {

// Written before a bake starts. If the bake throws or the run is stopped, it remains the last line
// for that output and the next run bakes it again.
constexpr std::size_t kUnfinished = 0;

std::string Line(const std::string& name, std::size_t hash) { return fmt::format("{}\t{}\n", hash, name); }

}  // namespace

Stamps::Stamps(fs::path outFolder, std::string_view kind)
    : out(std::move(outFolder)), file(out / fmt::format(".{}.stamps", kind)) {
  // Later lines hold over earlier ones.
  std::ifstream in(file);
  std::size_t hash = 0;
  for (std::string name; in >> hash && std::getline(in >> std::ws, name);) previous[name] = hash;
}

bool Stamps::BakeIfStale(const fs::path& output, std::string_view recipe, const std::function<void()>& bake) {
  const std::string name = output.lexically_relative(out).string();
  const std::size_t hash = std::hash<std::string_view>{}(recipe);
  const auto known = previous.find(name);
  const bool stale = known == previous.end() || known->second != hash || !fs::exists(output);
  if (stale) {
    fs::create_directories(output.parent_path());
    Append(name, kUnfinished);
    bake();
    Append(name, hash);
  }
  // Taken only now, because Append locks the same mutex, and so that bakes can run side by side.
  const std::lock_guard lock(mutex);
  current[name] = hash;
  return stale;
}

void Stamps::Append(const std::string& name, std::size_t hash) {
  const std::lock_guard lock(mutex);
  std::ofstream(file, std::ios::app) << Line(name, hash);
}

void Stamps::Save() const {
  std::string lines;
  for (const auto& [name, hash] : current) lines += Line(name, hash);
  WriteIfChanged(file, lines);
}

}  // namespace nocturo

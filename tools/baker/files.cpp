/*
 * File helpers for the bake steps, which write a file just when its bytes differ. MirrorFolder
 * joins the others: it lists the source, copies through WriteIfChanged and then deletes what it
 * did not copy.
 */
#include "baker/files.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace nocturo {

namespace fs = std::filesystem;

std::string ReadWholeFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteIfChanged(const fs::path& file, std::string_view bytes) {
  if (fs::exists(file) && ReadWholeFile(file) == bytes) return;
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // The bytes go to a neighbouring file and the rename swaps it in, so a failed write leaves the
  // old file whole. The name follows from the target, so two threads must not write the same file
  // at once.
  const fs::path partial = file.string() + ".partial";
  std::ofstream out(partial, std::ios::binary);
  out << bytes;
  out.close();
  // Tested after close, because buffered bytes may fail to be written until then.
  if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
  fs::rename(partial, file);
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // Directories are walked in no fixed order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

void RemoveStaleFiles(const fs::path& folder, const std::set<fs::path>& wanted) {
  for (const fs::path& file : FindFiles(folder)) {
    if (!wanted.contains(file)) fs::remove(file);
  }
}

void MirrorFolder(const fs::path& from, const fs::path& to) {
  std::set<fs::path> copies;
  for (const fs::path& file : FindFiles(from)) {
    const fs::path copy = to / file.lexically_relative(from);
    WriteIfChanged(copy, ReadWholeFile(file));
    copies.insert(copy);
  }
  // A missing `from` lists no files, so `to` then loses all of its own.
  RemoveStaleFiles(to, copies);
}

}  // namespace nocturo

/*
 * Reads every SVG sheet below the art folder and indexes what other sheets may refer to: all
 * symbols, and all ids of sheets directly in the parts folder. Faults are collected in Problems,
 * so one bad sheet does not hide those of the next. Find then resolves a reference from the point
 * of view of the sheet that makes it.
 */
#include "baker/art_library.h"

#include <fmt/format.h>

#include "baker/files.h"

namespace nocturo {

namespace {

void Register(std::map<std::string_view, ArtElement>& index, const ArtElement& element, Problems& problems) {
  // An id that is already there keeps its first element, and the message names both places.
  const auto [first, isNew] = index.emplace(element.node.attribute("id").value(), element);
  if (!isNew) {
    problems.Add(
        fmt::format("{}: id '{}' is already used at {}", element.Where(), first->first, first->second.Where()));
  }
}

}  // namespace

ArtLibrary::ArtLibrary(const std::filesystem::path& folder, Problems& problems) {
  const std::filesystem::path partsFolder = folder / "parts";
  for (const auto& file : FindFiles(folder, ".svg")) {
    problems.Attempt([&] {
      // Elements keep the address of their sheet, which a list leaves unchanged as it grows.
      const ArtSheet& sheet = sheets.emplace_back(file);
      for (pugi::xml_node symbol : sheet.Symbols()) Register(symbols, {&sheet, symbol}, problems);
      if (file.parent_path() == partsFolder) {
        for (const auto& [id, node] : sheet.Ids()) Register(parts, {&sheet, node}, problems);
      }
      const pugi::xml_node style = sheet.Root().find_node([](pugi::xml_node node) { return IsElement(node, "style"); });
      if (file == partsFolder / "style.svg") {
        styleSheet = style.text().get();
      } else if (style) {
        problems.Add(fmt::format("{}: styles belong in parts/style.svg", sheet.Where(style)));
      }
    });
  }
}

// Own ids come first, so a sheet may reuse the id of a shared part. Plain ids of other sheets are
// not found.
std::optional<ArtElement> ArtLibrary::Find(std::string_view id, const ArtSheet& from) const {
  if (const auto own = from.Ids().find(id); own != from.Ids().end()) return ArtElement{&from, own->second};
  if (const auto part = parts.find(id); part != parts.end()) return part->second;
  if (const auto symbol = symbols.find(id); symbol != symbols.end()) return symbol->second;
  return std::nullopt;
}

}  // namespace nocturo

#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "baker/art_sheet.h"
#include "baker/problems.h"

namespace nocturo {

// An element together with the sheet in which its references are looked up.
struct ArtElement {
  const ArtSheet* sheet;
  pugi::xml_node node;

  std::string Where() const { return sheet->Where(node); }
};

// All sheets of the art folder, and the rules by which they refer to one another.
class ArtLibrary {
 public:
  // A sheet that cannot be read is reported and left out.
  ArtLibrary(const std::filesystem::path& folder, Problems& problems);

  const std::string& StyleSheet() const { return styleSheet; }
  const std::map<std::string_view, ArtElement>& Symbols() const { return symbols; }

  // Looks in the sheet itself, then among the shared parts, then among the symbols of all sheets.
  std::optional<ArtElement> Find(std::string_view id, const ArtSheet& from) const;

 private:
  std::list<ArtSheet> sheets;
  std::map<std::string_view, ArtElement> parts;
  std::map<std::string_view, ArtElement> symbols;
  std::string styleSheet;
};

}  // namespace nocturo

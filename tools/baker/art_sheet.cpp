/*
 * Parses one SVG file and indexes its ids and symbols in a single walk over the tree. Faults throw
 * with a file and line, which is worked out from the parser's byte offsets into the kept source
 * text.
 */
#include "baker/art_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "baker/files.h"

namespace nocturo {

ArtSheet::ArtSheet(std::filesystem::path sheetFile) : file(std::move(sheetFile)), source(ReadWholeFile(file)) {
  // The parser works on its own copy, so the source stays as it was read and offsets still fit it.
  const pugi::xml_parse_result parsed = document.load_buffer(source.data(), source.size());
  if (!parsed) throw std::runtime_error(fmt::format("{}: bad XML: {}", Where(parsed.offset), parsed.description()));
  Index(Root());
}

std::string ArtSheet::Where(std::ptrdiff_t offset) const {
  const std::string_view before = std::string_view(source).substr(0, offset);
  return fmt::format("{}:{}", file.string(), 1 + std::ranges::count(before, '\n'));
}

void ArtSheet::Index(pugi::xml_node node) {
  // The parser lets this through, and the renderer could only name a line of the assembled picture.
  for (pugi::xml_attribute attribute : node.attributes()) {
    // Looking up a name gives the first attribute that has it, so a repeated one differs from what
    // is found.
    if (node.attribute(attribute.name()) != attribute) {
      throw std::runtime_error(
          fmt::format("{}: bad XML: attribute '{}' is given twice", Where(node), attribute.name()));
    }
  }
  if (const pugi::xml_attribute id = node.attribute("id")) {
    const auto [first, isNew] = ids.emplace(id.value(), node);
    if (!isNew) {
      throw std::runtime_error(
          fmt::format("{}: id '{}' is already used at {}", Where(node), id.value(), Where(first->second)));
    }
  }
  if (IsElement(node, "symbol")) symbols.push_back(node);
  for (pugi::xml_node child : node.children()) Index(child);
}

bool IsElement(pugi::xml_node node, std::string_view name) { return node.name() == name; }

}  // namespace nocturo

#pragma once

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace nocturo {

// One SVG source file, with its elements indexed by id.
class ArtSheet {
 public:
  // Throws on malformed XML and on an id that is used twice.
  explicit ArtSheet(std::filesystem::path file);

  const std::vector<pugi::xml_node>& Symbols() const { return symbols; }
  const std::map<std::string_view, pugi::xml_node>& Ids() const { return ids; }
  pugi::xml_node Root() const { return document.document_element(); }

  // "file:line" of an element, for messages.
  std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }

 private:
  std::string Where(std::ptrdiff_t offset) const;
  void Index(pugi::xml_node node);

  std::filesystem::path file;
  std::string source;
  pugi::xml_document document;
  std::vector<pugi::xml_node> symbols;
  std::map<std::string_view, pugi::xml_node> ids;
};

bool IsElement(pugi::xml_node node, std::string_view name);

}  // namespace nocturo

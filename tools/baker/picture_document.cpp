/*
 * Builds one self-contained SVG text from a symbol and what it refers to. Copy walks the elements,
 * and where an attribute refers to another element, Resolve copies that target into `defs` by
 * calling Copy again. The two thus recurse through chains of references, sharing the table of new
 * ids and the set of targets still being copied.
 */
#include "baker/picture_document.h"

#include <fmt/format.h>

#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace nocturo {

namespace {

// Copies elements of many sheets into one document, under fresh ids because sheets may reuse one another's.
class Assembler {
 public:
  explicit Assembler(const ArtLibrary& library) : library(library) {}

  std::string Assemble(const ArtElement& symbol) {
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    svg.append_attribute("viewBox") = symbol.node.attribute("viewBox").value();
    // Width and height are rounded to whole pixels separately, so their ratio can differ slightly
    // from the viewBox; 'none' stretches the drawing to fill them.
    svg.append_attribute("preserveAspectRatio") = "none";
    svg.append_child("style").text() = library.StyleSheet().c_str();
    definitions = svg.append_child("defs");
    pugi::xml_node ink = svg.append_child("g");
    ink.append_attribute("class") = "ink";
    Copy(symbol, ink);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
  }

 private:
  // A symbol becomes a `g`, since a symbol is not drawn where it stands. Comments and text are
  // left behind, so editing them does not change the result. The `id` is dropped here too, and
  // Resolve gives the copy its new one.
  pugi::xml_node Copy(const ArtElement& element, pugi::xml_node parent) {
    if (IsElement(element.node, "text")) Fail(element, "words belong in text objects, not in pictures");
    const bool isSymbol = IsElement(element.node, "symbol");
    pugi::xml_node copy = parent.append_child(isSymbol ? "g" : element.node.name());
    for (pugi::xml_attribute attribute : element.node.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "href" || name == "xlink:href") {
        copy.append_attribute("href") = Resolve(attribute.value(), element).c_str();
      } else if (name != "id" && name != "data-clue" && !(isSymbol && (name == "viewBox" || name == "data-small"))) {
        copy.append_attribute(attribute.name()) = ResolveUrls(attribute.value(), element).c_str();
      }
    }
    for (pugi::xml_node child : element.node.children()) {
      if (child.type() == pugi::node_element) Copy({element.sheet, child}, copy);
    }
    return copy;
  }

  // Turns 'url(#glow)' into 'url(#n0)' and goes on from the replaced reference, so a value may
  // hold several. Quotes inside the brackets are not stripped: the reference then lacks its
  // leading '#' and is refused.
  std::string ResolveUrls(std::string value, const ArtElement& user) {
    constexpr std::string_view kOpening = "url(";
    for (std::size_t at = value.find(kOpening); at != std::string::npos; at = value.find(kOpening, at)) {
      at += kOpening.size();
      const std::size_t length = value.find(')', at) - at;
      value.replace(at, length, Resolve(value.substr(at, length), user));
    }
    return value;
  }

  // Brings in the target of "#id" if it is not here yet, and gives the reference to its copy.
  std::string Resolve(std::string_view reference, const ArtElement& user) {
    const auto target = reference.starts_with('#') ? library.Find(reference.substr(1), *user.sheet) : std::nullopt;
    if (!target) Fail(user, fmt::format("unknown reference '{}'", reference));
    // Must come before the lookup in newIds, where a target in progress already has its id and
    // would pass as finished. If symbol A uses B and B uses A, assembling A copies B, then A as a
    // target, and fails on meeting B again.
    if (beingCopied.contains(target->node)) Fail(user, fmt::format("reference '{}' runs in a circle", reference));
    // The id is recorded before the recursion, so nested targets count on: if the first target
    // refers to another, they become n0 and n1. Later uses get the same id without a second copy.
    // Map iterators survive insertions, so `entry` stays good.
    const auto [entry, isNew] = newIds.emplace(target->node, fmt::format("n{}", newIds.size()));
    if (isNew) {
      beingCopied.insert(target->node);
      Copy(*target, definitions).append_attribute("id") = entry->second.c_str();
      beingCopied.erase(target->node);
    }
    return "#" + entry->second;
  }

  [[noreturn]] static void Fail(const ArtElement& element, std::string_view why) {
    throw std::runtime_error(fmt::format("{}: {}", element.Where(), why));
  }

  const ArtLibrary& library;
  pugi::xml_document document;
  pugi::xml_node definitions;
  // Ordered by node handle, but not walked, so that order does not reach the document.
  std::map<pugi::xml_node, std::string> newIds;
  std::set<pugi::xml_node> beingCopied;
};

}  // namespace

// A new Assembler per picture restarts the ids at n0, so they do not depend on which pictures came
// before.
std::string AssemblePicture(const ArtLibrary& library, const ArtElement& symbol) {
  return Assembler(library).Assemble(symbol);
}

}  // namespace nocturo

/*
 * Converts between XML text and Node trees by way of pugixml. ParseXml notes where the lines end,
 * lets pugixml parse the text, and copies the result into Nodes that carry their file and line, so
 * that a fault found much later can still name its place. WriteXml goes the other way and drops
 * the places.
 */
#include "engine/content/node.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace nocturo {
namespace {

// The root has depth 0, so 65 levels pass. The limit also bounds the recursion of Read.
constexpr int kMaxDepth = 64;

class Reader {
 public:
  Reader(std::string_view xml, std::string_view fileName) : fileName(fileName) {
    for (std::size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1)) {
      lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  std::string Where(std::ptrdiff_t offset) const {
    return fmt::format("{}:{}", fileName, std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin() + 1);
  }

  Node Read(pugi::xml_node element, int depth) const {
    Node node{element.name(), element.text().get(), {}, {}, Where(element.offset_debug())};
    if (depth > kMaxDepth) node.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute attribute : element.attributes()) {
      // pugixml accepts a repeated attribute without complaint, so it is caught here.
      if (node.Attribute(attribute.name())) node.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
      node.attributes.push_back({attribute.name(), attribute.value(), {}, {}, node.where});
    }
    for (const pugi::xml_node child : element.children()) {
      if (child.type() == pugi::node_element) node.children.push_back(Read(child, depth + 1));
    }
    return node;
  }

 private:
  std::string_view fileName;
  std::vector<std::ptrdiff_t> lineEnds;
};

void Append(const Node& node, pugi::xml_node parent) {
  pugi::xml_node element = parent.append_child(node.name.c_str());
  for (const Node& attribute : node.attributes)
    element.append_attribute(attribute.name.c_str()) = attribute.text.c_str();
  if (!node.text.empty()) element.text() = node.text.c_str();
  for (const Node& child : node.children) Append(child, element);
}

}  // namespace

// The pointer leads into the attribute list and is invalid once that list changes.
const Node* Node::Attribute(std::string_view attributeName) const {
  const auto found = std::ranges::find(attributes, attributeName, &Node::name);
  return found == attributes.end() ? nullptr : &*found;
}

const Node& Node::RequiredAttribute(std::string_view attributeName) const {
  const Node* attribute = Attribute(attributeName);
  if (!attribute) Fail(fmt::format("<{}> needs \"{}\"", name, attributeName));
  return *attribute;
}

void Node::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", where, message)); }

Node ParseXml(std::string_view xml, std::string_view fileName) {
  const Reader reader(xml, fileName);
  pugi::xml_document document;
  // Naming the encoding keeps pugixml from guessing it. The whitespace option keeps a text of
  // blanks alone if it is all that the element holds.
  const pugi::xml_parse_result result = document.load_buffer(
      xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
  if (!result)
    throw ContentError(fmt::format("{}: malformed XML: {}", reader.Where(result.offset), result.description()));
  return reader.Read(document.document_element(), 0);
}

std::string WriteXml(const Node& root) {
  pugi::xml_document document;
  Append(root, document);
  std::ostringstream out;
  document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
  return out.str();
}

}  // namespace nocturo

#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace nocturo {

// A fault in the game's content. The message starts with the file and line, where there are any.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An element or an attribute of an XML file, which remembers where it was written.
struct Node {
  std::string name;
  std::string text;
  std::vector<Node> attributes;
  std::vector<Node> children;
  std::string where;  // "scenes/stage1.xml:12"

  const Node* Attribute(std::string_view attributeName) const;
  const Node& RequiredAttribute(std::string_view attributeName) const;
  // A value written at the same place, such as one word of this node's text.
  Node WithText(std::string value) const { return {name, std::move(value), {}, {}, where}; }
  [[noreturn]] void Fail(std::string_view message) const;
};

// The root element of a document.
Node ParseXml(std::string_view xml, std::string_view fileName);
std::string WriteXml(const Node& root);

}  // namespace nocturo

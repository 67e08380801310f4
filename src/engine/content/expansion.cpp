/*
 * Walks an element tree and rebuilds each list of children in place. ExpandInto and ExpandChildren
 * call each other: a prefab use turns into a filled-in copy of its definition's root, a repeat
 * into its copies, and both results are expanded again, since they may hold further uses. Any
 * other element is kept and its children are walked. All of this happens on nodes, before objects
 * are made, so parameters and offsets are written back as attribute text.
 */
#include "engine/content/expansion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/content/library.h"

namespace nocturo {
namespace {

// Nested elements and replacements both count towards this, so a prefab that leads back to itself
// ends in an error, not in endless recursion.
constexpr int kMaxDepth = 100;

using Parameters = std::map<std::string, std::string>;
// What a prefab's use holds, by the slot that it is meant for.
using Fillings = std::map<std::string, std::vector<Node>>;

// A "$name" that is no parameter stays, for a repeat further in.
void Substitute(std::string& text, const Parameters& parameters) {
  for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
    // A "$" at the very end reads the string's terminating zero here, which std::string allows,
    // and gives an empty name. Braces part a name from letters or digits that follow: "${i}0"
    // looks up "i", but "$i0" looks up "i0".
    const std::size_t braces = text[at + 1] == '{' ? 1 : 0;
    const std::size_t start = at + 1 + braces;
    std::size_t end = start;
    while (std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    const auto parameter = parameters.find(text.substr(start, end - start));
    if (parameter == parameters.end()) {
      at = end;
    } else {
      text.replace(at, end + braces - at, parameter->second);
      // Going on behind the inserted value keeps a "$" within it from being replaced in its turn.
      at += parameter->second.size();
    }
  }
}

void Substitute(Node& node, const Parameters& parameters) {
  Substitute(node.text, parameters);
  for (Node& attribute : node.attributes) Substitute(attribute, parameters);
  for (Node& child : node.children) Substitute(child, parameters);
}

void EraseAttribute(Node& element, std::string_view name) {
  std::erase_if(element.attributes, [&](const Node& attribute) { return attribute.name == name; });
}

// The attribute must not be one of the element's own, since the erase would destroy it before it
// is copied.
void SetAttribute(Node& element, const Node& attribute) {
  EraseAttribute(element, attribute.name);
  element.attributes.push_back(attribute);
}

std::string AttributeText(const Node& element, std::string_view name) {
  const Node* attribute = element.Attribute(name);
  return attribute ? attribute->text : "";
}

// Adds to the position that the element has, so "10 20" moved by 5 and 0 becomes "15 20".
// Parameters in "at" must be filled in before, as it is read as numbers here.
void Shift(Node& element, Vec2 offset) {
  if (offset == Vec2{}) return;
  Vec2 position;
  if (const Node* at = element.Attribute("at")) ReadValue(position, *at, Scope{});
  position += offset;
  SetAttribute(element, {"at", fmt::format("{} {}", position.x, position.y), {}, {}, element.where});
}

void Append(std::vector<Node>& nodes, std::vector<Node> more) { std::ranges::move(more, std::back_inserter(nodes)); }

void FillSlots(Node& element, Fillings& fillings) {
  for (Node& child : std::exchange(element.children, {})) {
    // Going down first means that nodes put into a slot are not themselves searched for slots of
    // this prefab.
    FillSlots(child, fillings);
    if (child.name != "slot") {
      element.children.push_back(std::move(child));
    } else if (auto filling = fillings.extract(AttributeText(child, "name"))) {
      // Extracting the filling uses it up: a second slot of the same name falls back to its own
      // children, and what is left at the end had no slot.
      Append(element.children, std::move(filling.mapped()));
    } else {
      Append(element.children, std::move(child.children));
    }
  }
}

struct Repeat {
  static void Describe(Schema<Repeat>& is) {
    is.Field("count", &Repeat::count);
    is.Field("from", &Repeat::from);
    is.Field("step", &Repeat::step);
    is.Field("columns", &Repeat::columns);
    is.Field("centred", &Repeat::centred);
  }

  // With 5 copies in 3 columns and a step of 10 20, index 4 is column 1, row 1, so 10 20. Centred,
  // the start is half of the last column and row back, -10 -10, which gives 0 10. The index must
  // be below the count, which also keeps Columns() from being 0.
  Vec2 Offset(int index) const {
    const Vec2 start = centred ? Place(std::min(count, Columns()) - 1, (count - 1) / Columns()) * -0.5f : Vec2{};
    return start + Place(index % Columns(), index / Columns());
  }

  int count = 0;
  int from = 0;
  Vec2 step;
  int columns = 0;  // 0: the copies stand in one line, a whole step apart
  bool centred = false;

 private:
  int Columns() const { return columns > 0 ? columns : count; }
  Vec2 Place(int column, int row) const {
    return step * Vec2{static_cast<float>(column), static_cast<float>(columns > 0 ? row : column)};
  }
};

std::vector<Node> ExpandRepeat(Node element) {
  // The pattern is taken out first, because child elements would otherwise be read as fields of
  // the repeat.
  const std::vector<Node> pattern = std::exchange(element.children, {});
  Repeat repeat;
  ReadValue(repeat, element, Scope{});
  std::vector<Node> copies;
  for (int index = 0; index < repeat.count; ++index) {
    for (const Node& original : pattern) {
      Node& copy = copies.emplace_back(original);
      Substitute(copy, {{"i", std::to_string(repeat.from + index)}});
      Shift(copy, repeat.Offset(index));
    }
  }
  return copies;
}

class Expander {
 public:
  void ExpandChildren(Node& element, int depth) {
    // The list is emptied and filled again in order, since one child may become several or none.
    for (Node& child : std::exchange(element.children, {})) ExpandInto(element.children, std::move(child), depth + 1);
    float left = 0;
    for (Node& child : element.children) {
      if (child.name != "page") continue;
      child.name = "object";
      // Pages stand side by side: the first stays, the second moves by one design width, the third
      // by two. This comes after the expansion, so pages out of a prefab or repeat count too.
      Shift(child, {left, 0});
      left += kDesignSize.x;
    }
  }

 private:
  void ExpandInto(std::vector<Node>& siblings, Node node, int depth) {
    if (depth > kMaxDepth) node.Fail("a prefab uses itself");
    if (node.name == "prefab") {
      ExpandInto(siblings, ExpandUse(std::move(node)), depth + 1);
    } else if (node.name == "repeat") {
      for (Node& copy : ExpandRepeat(std::move(node))) ExpandInto(siblings, std::move(copy), depth + 1);
    } else {
      // The reference into the siblings stays valid, as the call changes just the new element's
      // own children.
      ExpandChildren(siblings.emplace_back(std::move(node)), depth);
    }
  }

  const Node& Definition(const Node& name) {
    auto known = definitions.find(name.text);
    if (known == definitions.end()) {
      Prefab prefab;
      ReadValue(prefab, name, Scope{});
      const Node definition = Content().ReadXml(prefab.Path());
      if (definition.name != "prefab" || definition.children.size() != 1) {
        definition.Fail("expected <prefab> with one root object");
      }
      known = definitions.emplace(name.text, definition).first;
    }
    return known->second;
  }

  Node ExpandUse(Node use) {
    const Node& definition = Definition(use.RequiredAttribute("use"));
    EraseAttribute(use, "use");
    Parameters parameters;
    for (const Node& parameter : definition.attributes) {
      const Node* given = use.Attribute(parameter.name);
      // The text is copied before the erase below, which leaves the pointer dangling. Attributes
      // that are no parameter remain, and later override those of the root.
      parameters[parameter.name] = given ? given->text : parameter.text;
      EraseAttribute(use, parameter.name);
    }
    Node root = definition.children.front();
    // Parameters are filled in before the use's own attributes and children arrive, so a "$name"
    // in those is left for the surroundings that wrote it.
    Substitute(root, parameters);
    for (const Node& attribute : use.attributes) SetAttribute(root, attribute);

    Fillings fillings;
    for (Node& child : use.children) {
      const std::string slot = AttributeText(child, "slot");
      EraseAttribute(child, "slot");
      fillings[slot].push_back(std::move(child));
    }
    FillSlots(root, fillings);
    for (auto& [slot, nodes] : fillings) {
      // A named filling that is left over is an error, while children without a slot go to the end
      // of the root.
      if (!slot.empty()) nodes.front().Fail(fmt::format("unknown slot \"{}\"", slot));
      Append(root.children, std::move(nodes));
    }
    return root;
  }

  std::map<std::string, Node> definitions;
};

}  // namespace

void ExpandChildren(Node& element) { Expander().ExpandChildren(element, 0); }

}  // namespace nocturo

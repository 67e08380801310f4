/*
 * Builds objects in two phases. The first expands the element and walks it: capitalised elements
 * become components, the others must be objects, and attributes that the builder handles itself
 * are taken off. What remains of each element is queued. ReadFields then reads the queue when all
 * objects of this call exist, so a reference may point forwards as well as back, and validates the
 * components last.
 */
#include "engine/content/scene_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/content/expansion.h"

namespace nocturo {
namespace {

// The name must not be empty, which holds for parsed elements.
bool IsComponent(const Node& element) { return std::isupper(static_cast<unsigned char>(element.name.front())) != 0; }

// Taking an attribute off matters as much as reading it, since one that is left over is later read
// as a field.
std::optional<Node> TakeAttribute(Node& element, std::string_view name) {
  const auto found = std::ranges::find(element.attributes, name, &Node::name);
  if (found == element.attributes.end()) return std::nullopt;
  Node attribute = std::move(*found);
  element.attributes.erase(found);
  return attribute;
}

bool TakeFlag(Node& element, std::string_view name, bool fallback) {
  if (const std::optional<Node> attribute = TakeAttribute(element, name)) ReadValue(fallback, *attribute, Scope{});
  return fallback;
}

void AddAttribute(Node& element, std::string name, std::string text) {
  element.attributes.push_back({std::move(name), std::move(text), {}, {}, element.where});
}

// A component element made of those of these attributes that the object has.
Node TakeComponent(Node& object, std::string type, std::initializer_list<std::string_view> attributeNames) {
  // The component gets the object's place, so that faults in it point to the line where the
  // short-hands stand.
  Node component{std::move(type), "", {}, {}, object.where};
  for (const std::string_view name : attributeNames) {
    if (std::optional<Node> attribute = TakeAttribute(object, name)) component.attributes.push_back(*attribute);
  }
  return component;
}

// The components that an object's short-hand attributes stand for.
std::vector<Node> TakeShortHands(Node& object) {
  std::vector<Node> components;
  const bool isButton = TakeFlag(object, "button", false);
  // "tap" is just looked at and stays with the object, whereas "button" has been taken off.
  const bool isTappable = isButton || object.Attribute("tap");
  if (isButton) components.push_back(TakeComponent(object, "Button", {}));
  if (object.Attribute("alpha")) components.push_back(TakeComponent(object, "CanvasGroup", {"alpha"}));

  if (const std::optional<Node> collider = TakeAttribute(object, "collider")) {
    Node& trigger = components.emplace_back(TakeComponent(object, "BoxTrigger", {}));
    if (collider->text != "picture") AddAttribute(trigger, "rect", collider->text);
  }
  if (object.Attribute("text")) {
    // Text and Image both take "color" and "rect", so on one object the text would leave the
    // picture without them.
    if (object.Attribute("picture") || object.Attribute("fill")) object.Fail("a text needs an object of its own");
    const Node& text =
        components.emplace_back(TakeComponent(object, "Text",
                                              {"text", "font", "fontSize", "color", "align", "verticalAlign",
                                               "lineSpacing", "rect", "outline", "outlineColor"}));
    // The text has taken the rect, so it is given back for the image below, which then catches the
    // taps. A button with text "Play" and rect "0 0 80 20" thus gets a Button, a Text and an Image
    // with that rect and hit "true".
    if (isTappable && text.Attribute("rect")) object.attributes.push_back(*text.Attribute("rect"));
  }

  Node image = TakeComponent(object, "Image", {"picture", "color", "rect", "stretch", "hit", "hitBox", "fillAmount"});
  if (const std::optional<Node> fill = TakeAttribute(object, "fill")) {
    AddAttribute(image, "color", fill->text);
    AddAttribute(image, "solid", "true");
  }
  if (!image.attributes.empty()) {
    // A "hit" that the scene gives itself is kept, even "false".
    if (isTappable && !image.Attribute("hit")) AddAttribute(image, "hit", "true");
    components.push_back(std::move(image));
  }
  return components;
}

}  // namespace

std::vector<Object*> SceneBuilder::Build(Node element, Object& parent) {
  ExpandChildren(element);
  std::vector<Object*> built;
  for (Node& child : element.children) {
    // A component directly below the element gets an object of its own, named after its type.
    Object& object = parent.AddChild(IsComponent(child) ? child.name : "");
    object.isLoading = true;
    built.push_back(&object);
    if (IsComponent(child)) {
      AddComponent(std::move(child), object);
    } else {
      BuildObject(std::move(child), object);
    }
  }
  ReadFields();
  return built;
}

void SceneBuilder::BuildObject(Node element, Object& object) {
  if (element.name != "object") element.Fail(fmt::format("unknown element <{}>", element.name));
  // Names come first, since the fields of any component may ask for them.
  if (const std::optional<Node> name = TakeAttribute(element, "name")) object.name = name->text;
  object.shown = TakeFlag(element, "shown", true);
  Object::Reshape();
  // Short-hand components are added before those written as child elements.
  for (Node& component : TakeShortHands(element)) AddComponent(std::move(component), object);
  // The children are moved out, so that the element queued below holds attributes alone and no
  // child is mistaken for a field.
  for (Node& child : std::exchange(element.children, {})) {
    if (IsComponent(child)) {
      AddComponent(std::move(child), object);
    } else {
      BuildObject(std::move(child), object.AddChild(""));
    }
  }
  // The queue keeps plain pointers, so no object or component in it may be removed before
  // ReadFields has run.
  unread.push_back({&object, nullptr, std::move(element)});
}

void SceneBuilder::AddComponent(Node element, Object& object) {
  std::unique_ptr<Component> component = registry.Make(element.name);
  if (!component) element.Fail(fmt::format("unknown component \"{}\"", element.name));
  const bool enabled = TakeFlag(element, "enabled", true);
  unread.push_back({&object, &object.Add(std::move(component), enabled), std::move(element)});
}

void SceneBuilder::ReadFields() {
  for (const auto& [object, component, element] : unread) {
    if (component) {
      component->Type().Read(component->Fields(), element, object);
    } else {
      ReadValue(*object, element, object);
    }
  }
  // A second pass, so that Validate can rely on the fields of all components, not just those read
  // earlier.
  for (const auto& [object, component, element] : unread) {
    try {
      if (component) component->Validate();
    } catch (const ContentError& error) {
      // Validate does not know the element, so its message is thrown again with the file and line
      // in front.
      element.Fail(error.what());
    }
  }
  // Emptied so that the next Build does not read these elements again.
  unread.clear();
}

}  // namespace nocturo

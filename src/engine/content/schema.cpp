/*
 * Turns the text of nodes into typed values and back. TypeInfo::Read finds the field for each
 * attribute or child element by name and hands the node to that field's reader. Names of objects
 * and components are looked up from the Scope outwards through its parents, so the objects must
 * exist before fields are read. Faults are thrown through Node::Fail, which adds the place in the
 * file.
 */
#include "engine/content/schema.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/number.h"
#include "engine/content/library.h"
#include "engine/scene/object.h"

namespace nocturo {
namespace {

[[noreturn]] void Expected(const Node& node, std::string_view what) {
  node.Fail(fmt::format("\"{}\" needs {}, not \"{}\"", node.name, what, node.text));
}

// Empty unless every word is a number.
std::vector<float> ParseNumbers(std::string_view text) {
  // An empty text gives an empty list as well, so callers find both faults by checking the size.
  std::vector<float> numbers;
  for (const std::string& word : SplitWords(text)) {
    const std::optional<float> number = ParseNumber<float>(word);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

// Widens the search by one parent at a time, so a match near the scope wins over one farther out.
// A null scope finds nothing.
Object* Nearest(Scope scope, const std::function<bool(Object&)>& test) {
  for (Object* object = scope; object; object = object->Parent()) {
    if (Object* found = object->Search(test)) return found;
  }
  return nullptr;
}

Object& NamedObject(const Node& name, Scope scope) {
  Object* found = Nearest(scope, [&](Object& object) { return object.name == name.text; });
  // Many objects have an empty name, so an empty text could match one of them and has to be
  // refused.
  if (!found || name.text.empty()) name.Fail(fmt::format("unknown object \"{}\"", name.text));
  return *found;
}

Component* ComponentOf(const Object& object, const std::function<bool(Component&)>& test) {
  for (const auto& component : object.Components()) {
    if (test(*component)) return component.get();
  }
  return nullptr;
}

Component& Nearest(const Node& where, Scope scope, const std::function<bool(Component&)>& test, std::string_view type) {
  const Object* holder = Nearest(scope, [&](Object& object) { return ComponentOf(object, test) != nullptr; });
  if (!holder) where.Fail(fmt::format("the scene has no component \"{}\"", type));
  return *ComponentOf(*holder, test);
}

// The objects that match, within the nearest ancestor that holds any.
std::vector<std::string> ObjectNames(std::string_view pattern, Scope scope) {
  std::vector<std::string> names;
  for (Object* object = scope; object && names.empty(); object = object->Parent()) {
    object->ForEach([&](Object& each) {
      if (MatchesPattern(each.name, pattern)) names.push_back(each.name);
    });
  }
  return names;
}

// "object/Type.Handler(argument)", of which the object and the argument may be left out.
void Bind(Event& event, const Node& binding, Scope scope) {
  std::string_view call = binding.text;
  // Only the part before the bracket is searched, so an argument may hold a slash.
  // "menu/Animator.Play(open/fast)" starts from the object "menu" and leaves
  // "Animator.Play(open/fast)", with the dot at 8 and the bracket at 13: type "Animator", handler
  // "Play", argument "open/fast".
  if (const std::size_t slash = call.substr(0, call.find('(')).find('/'); slash != std::string_view::npos) {
    scope = &NamedObject(binding.WithText(std::string(call.substr(0, slash))), scope);
    call.remove_prefix(slash + 1);
  }
  const std::size_t dot = call.find('.');
  const std::size_t bracket = std::min(call.find('('), call.size());
  // A missing dot is npos and fails the first test. The second wants an opening bracket and a
  // closing one at the end, or neither.
  if (dot >= bracket || (bracket < call.size()) != call.ends_with(')')) Expected(binding, "Type.Handler(argument)");
  const std::string_view typeName = call.substr(0, dot);
  const std::string_view handlerName = call.substr(dot + 1, bracket - dot - 1);
  const std::string argument(bracket < call.size() ? call.substr(bracket + 1, call.size() - bracket - 2) : "");

  // A named object just sets where the search starts. If the type is not found there, the search
  // goes on outwards.
  Component& target = Nearest(
      binding, scope, [&](Component& component) { return component.Type().name == typeName; }, typeName);
  const auto handler = target.Type().handlers.find(handlerName);
  if (handler == target.Type().handlers.end()) {
    binding.Fail(fmt::format("unknown handler \"{}\" of {}", handlerName, typeName));
  }
  event.Add(handler->second(target.Fields(), binding.WithText(argument)));
  event.bindings.emplace_back(call);
}

Node TextNode(std::string text) { return Node{}.WithText(std::move(text)); }

}  // namespace

void TypeInfo::Read(void* owner, const Node& element, Scope scope) const {
  std::vector<bool> isGiven(fields.size());
  // Attributes come first, so a child element of the same name overrides the attribute.
  for (const std::vector<Node>* nodes : {&element.attributes, &element.children}) {
    for (const Node& node : *nodes) {
      const auto field = std::ranges::find(fields, node.name, &FieldInfo::name);
      if (field == fields.end()) node.Fail(fmt::format("unknown field \"{}\" of {}", node.name, name));
      field->read(owner, node, scope);
      isGiven[field - fields.begin()] = true;
    }
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // A field that was not given has no node, so its reader gets the whole element, and a fault
    // points there.
    if (!isGiven[i] && fields[i].readAbsent) fields[i].readAbsent(owner, element, scope);
  }
}

// Values become child elements, which Read accepts like attributes. Fields without a writer, or
// whose writer returns nothing, are left out.
Node TypeInfo::Write(const void* owner) const {
  Node element;
  for (const FieldInfo& field : fields) {
    if (!field.write) continue;
    if (std::optional<Node> value = field.write(owner))
      element.children.emplace_back(std::move(*value)).name = field.name;
  }
  return element;
}

void ReadValue(bool& value, const Node& node, Scope) {
  if (node.text != "true" && node.text != "false") Expected(node, "true or false");
  value = node.text == "true";
}

void ReadValue(int& value, const Node& node, Scope) {
  const std::optional<int> number = ParseNumber<int>(node.text);
  if (!number) Expected(node, "a whole number");
  value = *number;
}

void ReadValue(float& value, const Node& node, Scope) {
  const std::optional<float> number = ParseNumber<float>(node.text);
  if (!number) Expected(node, "a number");
  value = *number;
}

void ReadValue(std::string& value, const Node& node, Scope) {
  value.clear();
  for (std::string_view rest = node.text; !rest.empty(); rest.remove_prefix(1)) {
    const bool isBreak = rest.starts_with("\\n");
    // Skips the backslash of a pair, so that the loop's own step passes the second character.
    // Backslash and n give a line break, two backslashes give one, and a backslash before anything
    // else stays.
    if (isBreak || rest.starts_with("\\\\")) rest.remove_prefix(1);
    value.push_back(isBreak ? '\n' : rest.front());
  }
}

void ReadValue(Vec2& value, const Node& node, Scope) {
  const std::vector<float> numbers = ParseNumbers(node.text);
  if (numbers.empty() || numbers.size() > 2) Expected(node, "x and y");
  // A single number serves for both: "2" gives 2 and 2.
  value = {numbers.front(), numbers.back()};
}

void ReadValue(Rect& value, const Node& node, Scope) {
  const std::vector<float> numbers = ParseNumbers(node.text);
  if (numbers.size() != 4) Expected(node, "x, y, width and height");
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadValue(Color& value, const Node& node, Scope) {
  // Six digits get full opacity. "#ff8000" becomes "#ff8000ff", and its channels are 1, 128 / 255,
  // 0 and 1.
  const std::string digits = node.text.size() == 7 ? node.text + "ff" : node.text;
  const auto rgba = digits.size() == 9 && digits[0] == '#' ? ParseNumber<unsigned>(digits.substr(1), 16) : std::nullopt;
  if (!rgba) Expected(node, "#rrggbb or #rrggbbaa");
  const auto channel = [bits = *rgba](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(Picture& value, const Node& node, Scope) {
  value = Content().FindPicture(node.text);
  // An empty text is allowed and clears the picture, whereas a sound must be named.
  if (!value && !node.text.empty()) node.Fail(fmt::format("unknown picture \"{}\"", node.text));
}

void ReadValue(Sound& value, const Node& node, Scope) {
  value = Content().FindSound(node.text);
  if (!value) node.Fail(fmt::format("unknown sound \"{}\"", node.text));
}

void ReadValue(Font& value, const Node& node, Scope) {
  value.name = node.text;
  if (!Content().Has(value.Path())) node.Fail(fmt::format("unknown font \"{}\"", node.text));
}

void ReadValue(Prefab& value, const Node& node, Scope) {
  value.name = node.text;
  if (!Content().Has(value.Path())) node.Fail(fmt::format("unknown prefab \"{}\"", node.text));
}

void ReadValue(Event& value, const Node& node, Scope scope) {
  // Each word is one binding and is added to those that the event already has.
  for (std::string& binding : SplitWords(node.text)) Bind(value, node.WithText(std::move(binding)), scope);
}

void ReadValue(Ref<Object>& value, const Node& node, Scope scope) { value = NamedObject(node, scope); }

Node WriteValue(bool value) { return TextNode(value ? "true" : "false"); }
Node WriteValue(int value) { return TextNode(std::to_string(value)); }
// fmt writes the shortest text that reads back as the same float.
Node WriteValue(float value) { return TextNode(fmt::format("{}", value)); }

Node WriteValue(const std::string& value) {
  std::string escaped;
  // Doubles each backslash, since ReadValue turns a pair back into one. Line breaks are written as
  // they are.
  for (const char letter : value) escaped.append(letter == '\\' ? 2 : 1, letter);
  return TextNode(escaped);
}

namespace detail {

Component& ComponentOfNamedObject(const Node& name, Scope scope, ComponentTest test, const std::type_info& type) {
  // Looks at the named object alone, unlike NearestComponent, which searches outwards.
  Component* component = ComponentOf(NamedObject(name, scope), test);
  if (!component) name.Fail(fmt::format("object \"{}\" has no {}", name.text, TypeName(type)));
  return *component;
}

Component& NearestComponent(const Node& where, Scope scope, ComponentTest test, const std::type_info& type) {
  return Nearest(where, scope, test, TypeName(type));
}

int ReadEnum(const Node& node, const std::vector<std::string>& names) {
  const auto named = std::ranges::find(names, node.text);
  // The position in the list is the value, so the names must stand in the order of the
  // enumerators, counted from 0.
  if (named != names.end()) return static_cast<int>(named - names.begin());
  const std::optional<int> number = ParseNumber<int>(node.text);
  if (!number) Expected(node, names.empty() ? "a whole number" : fmt::format("one of {}", fmt::join(names, ", ")));
  return *number;
}

std::vector<Node> ListEntries(const Node& list, Scope scope, const std::type_info& entryType) {
  // Child elements take precedence, and the text is then ignored.
  if (!list.children.empty()) return list.children;
  const auto candidates = [&](const std::string& word) -> std::vector<std::string> {
    // A word without a star stands for itself, and whether it exists is left to the reader of the
    // entry.
    if (!word.ends_with('*')) return {word};
    if (entryType == typeid(Picture)) return Content().PictureNames();
    if (entryType == typeid(Sound)) return Content().SoundNames();
    if (entryType != typeid(Object)) return {word};
    std::vector<std::string> names = ObjectNames(word, scope);
    // An object pattern without a match is an error, while one for pictures or sounds just adds no
    // entries.
    if (names.empty()) list.Fail(fmt::format("no object matches \"{}\"", word));
    return names;
  };
  std::vector<Node> entries;
  for (const std::string& word : SplitWords(list.text)) {
    for (std::string& name : candidates(word)) {
      // Pictures and sounds arrive as the complete list and are narrowed here. They keep its
      // sorted order, in which "run10" comes before "run2".
      if (MatchesPattern(name, word)) entries.push_back(list.WithText(std::move(name)));
    }
  }
  return entries;
}

}  // namespace detail
}  // namespace nocturo

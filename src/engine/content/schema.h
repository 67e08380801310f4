#pragma once

// How a class meets XML. It names its fields and handlers once, in
//
//   static void Describe(Schema<Door>& is);
//
// and scenes, data assets and Serialize all work from that. A field is written as an attribute or as a child element.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/chain.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/strings.h"
#include "engine/content/node.h"
#include "engine/content/resources.h"

namespace nocturo {

class Component;
class Object;

// What a reference field holds when the scene does not set it.
enum class Lookup {
  ByName,    // the nearest object with the field's own name, which must exist
  ByType,    // the nearest component of the field's type, which must exist
  Optional,  // nothing
};

// The object from which names are looked up: among itself and its descendants, then ever further up. Data assets
// have none.
using Scope = Object*;

struct FieldInfo {
  // Receives "" or an index such as "[1]", and the object referred to.
  using Visitor = std::function<void(const std::string& suffix, Object&)>;

  std::string name;
  std::function<void(void* owner, const Node&, Scope)> read;
  std::function<void(void* owner, const Node& element, Scope)> readAbsent;
  std::function<std::optional<Node>(const void* owner)> write;
  std::function<void(const void* owner, const Visitor&)> visitReferences;
};

// Makes the call of a handler; the node's text is its argument, if it takes one.
using HandlerBinder = std::function<Action(void* owner, const Node& argument)>;

struct TypeInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::map<std::string, HandlerBinder, std::less<>> handlers;

  // Fills the fields from the element. One that the type does not have is an error.
  void Read(void* owner, const Node& element, Scope scope) const;
  Node Write(const void* owner) const;

  // Whether every object of this type is also one of the other, which `test` answers for one of them the first time.
  // The answer is kept, since a dynamic cast costs far more than this look-up and searches make many each frame.
  template <class Test>
  bool IsKindOf(const std::type_info& other, Test test) const {
    for (const auto& [known, is] : kinds) {
      if (known == &other) return is;
    }
    return kinds.emplace_back(&other, test()).second;
  }
  mutable std::vector<std::pair<const std::type_info*, bool>> kinds;
  // Set once a component of this type is seen to do nothing in its frame step, or to draw nothing.
  mutable bool isFrameless = false;
  mutable bool isDrawless = false;
};

template <class T>
class Schema;

template <class T>
concept Described = requires(Schema<T>& schema) {
  T::Describe(schema);
};

template <class T>
const TypeInfo& TypeOf();

// Reading values. A type of another floor joins in with overloads of ReadValue and WriteValue in its own namespace.
void ReadValue(bool& value, const Node& node, Scope);
void ReadValue(int& value, const Node& node, Scope);
void ReadValue(float& value, const Node& node, Scope);
void ReadValue(std::string& value, const Node& node, Scope);  // "\n" is a line break, "\\" a backslash
void ReadValue(Vec2& value, const Node& node, Scope);         // "x y", or one number for both
void ReadValue(Rect& value, const Node& node, Scope);         // "x y width height"
void ReadValue(Color& value, const Node& node, Scope);        // "#rrggbb" or "#rrggbbaa"
void ReadValue(Picture& value, const Node& node, Scope);
void ReadValue(Sound& value, const Node& node, Scope);
void ReadValue(Font& value, const Node& node, Scope);
void ReadValue(Prefab& value, const Node& node, Scope);
void ReadValue(Event& value, const Node& node, Scope scope);  // "Type.Handler(argument) object/Type.Handler"
void ReadValue(Ref<Object>& value, const Node& node, Scope scope);

Node WriteValue(bool value);
Node WriteValue(int value);
Node WriteValue(float value);
Node WriteValue(const std::string& value);

namespace detail {

using ComponentTest = bool (*)(Component&);

Component& ComponentOfNamedObject(const Node& name, Scope scope, ComponentTest test, const std::type_info& type);
Component& NearestComponent(const Node& where, Scope scope, ComponentTest test, const std::type_info& type);
int ReadEnum(const Node& node, const std::vector<std::string>& names);
// The words of a list. In lists of pictures, sounds and objects, "name*" stands for all that begin so.
std::vector<Node> ListEntries(const Node& list, Scope scope, const std::type_info& entryType);

template <class T>
bool IsA(Component& component) {
  return dynamic_cast<T*>(&component) != nullptr;
}

template <class T>
struct Referent {
  using Type = void;
};
template <class T>
struct Referent<Ref<T>> {
  using Type = T;
};
template <class T>
inline constexpr bool kIsRef = !std::is_void_v<typename Referent<T>::Type>;

template <class T>
inline constexpr bool kIsRefList = false;
template <class T>
inline constexpr bool kIsRefList<std::vector<Ref<T>>> = true;

template <class T>
void Visit(const Ref<T>& ref, const std::string& suffix, const FieldInfo::Visitor& visitor) {
  if (!ref) return;
  if constexpr (std::is_same_v<T, Object>) {
    visitor(suffix, *ref);
  } else {
    visitor(suffix, ref->Owner());
  }
}

}  // namespace detail

template <class T>
void ReadValue(Ref<T>& value, const Node& node, Scope scope) {
  value = static_cast<T*>(&detail::ComponentOfNamedObject(node, scope, detail::IsA<T>, typeid(T)));
}

// An enumeration is written as its number or, if a function `const char* EnumNames(E)` lists them, by name.
template <class E>
requires std::is_enum_v<E>
void ReadValue(E& value, const Node& node, Scope) {
  std::vector<std::string> names;
  if constexpr (requires { EnumNames(value); }) names = SplitWords(EnumNames(value));
  value = static_cast<E>(detail::ReadEnum(node, names));
}

template <Described T>
void ReadValue(T& value, const Node& node, Scope scope) {
  TypeOf<T>().Read(&value, node, scope);
}

template <class T>
void ReadValue(std::optional<T>& value, const Node& node, Scope scope) {
  ReadValue(value.emplace(), node, scope);
}

// A list is an element with a child for each entry, or a text with a word for each.
template <class T>
void ReadValue(std::vector<T>& values, const Node& node, Scope scope) {
  using Listed = std::conditional_t<detail::kIsRef<T>, Object, T>;
  values.clear();
  for (const Node& entry : detail::ListEntries(node, scope, typeid(Listed))) {
    T value{};
    ReadValue(value, entry, scope);
    values.push_back(std::move(value));
  }
}

template <class E>
requires std::is_enum_v<E> Node WriteValue(E value) { return WriteValue(static_cast<int>(value)); }

template <Described T>
Node WriteValue(const T& value) {
  return TypeOf<T>().Write(&value);
}

template <class T>
inline constexpr bool kIsWritable = requires(const T& value) {
  WriteValue(value);
};
template <class T>
inline constexpr bool kIsWritable<std::vector<T>> = kIsWritable<T>;

template <class T>
requires kIsWritable<T> Node WriteValue(const std::vector<T>& values) {
  Node list;
  for (const T& value : values) list.children.emplace_back(WriteValue(value)).name = "item";
  return list;
}

template <class T>
class Schema {
 public:
  explicit Schema(TypeInfo& type) : type(type) {}

  // Takes over the fields and handlers of a base class.
  template <class B>
  void Base() {
    Schema<B> base(type, [cast = cast](void* owner) -> B* { return cast(owner); });
    B::Describe(base);
  }

  template <class V, class C>
  void Field(const char* name, V C::*member, Lookup lookup = Lookup::ByName) {
    const auto at = [cast = cast, member](const void* owner) -> V& { return cast(const_cast<void*>(owner))->*member; };
    FieldInfo& field = type.fields.emplace_back();
    field.name = name;
    field.read = [at](void* owner, const Node& node, Scope scope) { ReadValue(at(owner), node, scope); };
    if constexpr (kIsWritable<V>) field.write = [at](const void* owner) { return WriteValue(at(owner)); };
    if constexpr (detail::kIsRef<V>) {
      field.visitReferences = [at](const void* owner, const auto& visitor) { detail::Visit(at(owner), "", visitor); };
      field.readAbsent = [at, name, lookup](void* owner, const Node& element, Scope scope) {
        FindUnset(at(owner), element.WithText(name), scope, lookup);
      };
    } else if constexpr (detail::kIsRefList<V>) {
      field.visitReferences = [at](const void* owner, const auto& visitor) {
        int index = 0;
        for (const auto& ref : at(owner)) detail::Visit(ref, "[" + std::to_string(index++) + "]", visitor);
      };
    }
  }

  // A list whose entries are written side by side, each as a child element of this name.
  template <class V, class C>
  void Repeated(const char* name, std::vector<V> C::*member) {
    FieldInfo& field = type.fields.emplace_back();
    field.name = name;
    field.read = [cast = cast, member](void* owner, const Node& node, Scope scope) {
      ReadValue((cast(owner)->*member).emplace_back(), node, scope);
    };
  }

  // A method that scenes may bind to taps and events. It takes one argument or none.
  template <class R, class C, class... Arg>
  void Handler(const char* name, R (C::*method)(Arg...)) {
    static_assert(sizeof...(Arg) <= 1);
    type.handlers[name] = [cast = cast, method](void* owner, const Node& argument) -> Action {
      const Ref<T> target = cast(owner);
      if (sizeof...(Arg) == 0 && !argument.text.empty()) argument.Fail("this handler takes no argument");
      return [target, method, ... values = ReadArgument<std::remove_cvref_t<Arg>>(argument)] {
        if (target) (target.Get()->*method)(values...);
      };
    };
  }

 private:
  template <class>
  friend class Schema;
  using Cast = std::function<T*(void*)>;

  Schema(TypeInfo& type, Cast cast) : type(type), cast(std::move(cast)) {}

  template <class V>
  static V ReadArgument(const Node& node) {
    if constexpr (std::is_same_v<V, std::string>) {
      return node.text;
    } else {
      V value{};
      ReadValue(value, node, Scope{});
      return value;
    }
  }

  template <class U>
  static void FindUnset(Ref<U>& ref, const Node& name, Scope scope, Lookup lookup) {
    if (lookup == Lookup::ByName) ReadValue(ref, name, scope);
    if constexpr (!std::is_same_v<U, Object>) {
      if (lookup == Lookup::ByType) {
        ref = static_cast<U*>(&detail::NearestComponent(name, scope, detail::IsA<U>, typeid(U)));
      }
    }
  }

  TypeInfo& type;
  Cast cast = [](void* owner) { return static_cast<T*>(owner); };
};

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo info = [] {
    TypeInfo type{TypeName(typeid(T)), {}, {}};
    if constexpr (Described<T>) {
      Schema<T> schema(type);
      T::Describe(schema);
    }
    return type;
  }();
  return info;
}

// Stores the plain fields of a described class (numbers, texts, lists and described classes of those) as XML.
template <Described T>
std::string Serialize(const T& value) {
  Node root = WriteValue(value);
  root.name = "value";
  return WriteXml(root);
}

template <Described T>
void Deserialize(T& value, std::string_view xml) {
  ReadValue(value, ParseXml(xml, "stored value"), Scope{});
}

}  // namespace nocturo

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace nocturo {

// A named place in a scene, which carries components and child objects. Later children are drawn over earlier ones.
class Object final : public Referable {
 public:
  explicit Object(std::string name) : name(std::move(name)) {}

  static void Describe(Schema<Object>& is);

  std::string name;
  std::string tag;
  Vec2 position;       // of its origin, in its parent's units
  float rotation = 0;  // degrees, clockwise
  Vec2 scale{1, 1};
  // Which edge of the screen it keeps to when more than the design area is visible: 0 left or top, 1 right or bottom.
  Vec2 anchor{0.5f, 0.5f};
  Event tap;

  // Among its siblings, a higher layer is drawn on top.
  int Layer() const { return layer; }
  void SetLayer(int value);

  // Its own switch; it is active when it and all its ancestors are shown.
  bool IsShown() const { return shown; }
  bool IsActive() const { return shown && !isLoading && (!parent || parent->IsActive()); }
  void SetShown(bool value);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  // How often it has been hidden, for those who must notice a moment's absence.
  int HideCount() const { return hideCount; }

  Object* Parent() const { return parent; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children; }
  Object& AddChild(std::string childName);
  Object* Child(std::string_view childName) const;

  // The first of itself and its descendants, in drawing order and shown or not, that passes the test.
  Object* Search(const std::function<bool(Object&)>& test);
  void ForEach(const std::function<void(Object&)>& visit);

  // From its own units to design units on the screen.
  Transform LocalTransform() const;
  Transform WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 point);
  // A distance on the screen, in the units of its position.
  Vec2 ToParentUnits(Vec2 distance) const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  // The type of each component, null for one that was made without Component::Make.
  const std::vector<const TypeInfo*>& ComponentTypes() const { return types; }
  // On an active object, the component's creation and enable steps run at once.
  Component& Add(std::unique_ptr<Component> component, bool enabled = true);
  template <class T>
  T& Add() {
    return static_cast<T&>(Add(Component::Make<T>()));
  }
  template <class T>
  T* Get() const {
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (T* match = components[i]->template As<T>(types[i])) return match;
    }
    return nullptr;
  }
  // Throws ContentError if the scene gave the object no such component.
  template <class T>
  T& Require() const {
    T* component = Get<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }
  template <class T>
  T& GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
  }
  template <class T>
  T* GetInChildren() {
    Object* holder = Search([](Object& object) { return object.Get<T>() != nullptr; });
    return holder ? holder->Get<T>() : nullptr;
  }
  // Calls every component that is active and enabled.
  void Notify(const std::function<void(Component&)>& call);

  // Changes whenever any object is added, removed, reordered, shown or hidden, or gains or loses a component. What
  // follows from those alone, such as the results of searches, may be kept while it stays the same.
  static std::uint64_t Shape() { return shape; }

  // Takes effect at the end of the frame.
  void Destroy();
  // Lets the top-level object that this one belongs to survive scene loads.
  void KeepAcrossLoads();
  bool IsKeptAcrossLoads() const;

 private:
  friend class World;
  friend class SceneBuilder;

  void SortChildren();
  void RemoveDoomed();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  static void Reshape() { ++shape; }

  static inline std::uint64_t shape = 0;

  Object* parent = nullptr;
  int layer = 0;
  std::vector<std::unique_ptr<Object>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<const TypeInfo*> types;  // of the components, in the same order
  int hideCount = 0;
  bool shown = true;
  bool isLoading = false;
  bool isKept = false;
  bool isDoomed = false;
};

}  // namespace nocturo

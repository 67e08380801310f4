#pragma once

#include <vector>

#include "engine/content/registry.h"
#include "engine/scene/object.h"

namespace nocturo {

// Makes objects from XML, as docs/scenes.md describes it: first every object and component, then their fields and
// bindings, which may refer to any of them. No step of a component runs here.
class SceneBuilder {
 public:
  explicit SceneBuilder(const ComponentRegistry& registry) : registry(registry) {}

  // Adds what the element holds to the parent, and answers the new objects. They stay inactive until the world
  // wakes them.
  std::vector<Object*> Build(Node element, Object& parent);

 private:
  struct Unread {
    Object* object;
    Component* component;  // none for the object's own attributes
    Node element;
  };

  void BuildObject(Node element, Object& object);
  void AddComponent(Node element, Object& object);
  void ReadFields();

  const ComponentRegistry& registry;
  std::vector<Unread> unread;
};

}  // namespace nocturo

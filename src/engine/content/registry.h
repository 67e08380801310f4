#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace nocturo {

// The component types that scenes may name. It starts with the engine's own.
class ComponentRegistry {
 public:
  using Factory = std::unique_ptr<Component> (*)();

  ComponentRegistry();

  template <class... T>
  void Add() {
    (factories.emplace(TypeOf<T>().name, &Component::Make<T>), ...);
  }

  // Nothing for an unknown name.
  std::unique_ptr<Component> Make(std::string_view name) const;

 private:
  std::map<std::string, Factory, std::less<>> factories;
};

}  // namespace nocturo

#pragma once

#include <string_view>

#include "engine/scene/world.h"

namespace nocturo {

// The tags by which components find the shared objects of a scene.
struct Tags {
  static constexpr auto kManager = "Manager";
  static constexpr auto kMask = "MaskWindow";
  static constexpr auto kItemManager = "ItemManager";
  static constexpr auto kDrinkManager = "DrinkManager";
  static constexpr auto kHintPanel = "hintpanel";
  static constexpr auto kTitleCard = "PreLoad";
  static constexpr auto kSpecialTitleCard = "PreLoadSP";
  static constexpr auto kClearHeader = "CL/headertext";
  static constexpr auto kGameOverHeader = "GO/headertext";
  static constexpr auto kMovingObject = "flow";
};

// The object itself or its component T, if there is one.
template <class T>
T* ObjectOrComponent(Object* object) {
  if constexpr (std::is_same_v<T, Object>) {
    return object;
  } else {
    return object ? object->Get<T>() : nullptr;
  }
}

template <class T>
T* FindTagged(std::string_view tag) {
  return ObjectOrComponent<T>(FindWithTag(tag));
}

// These fill a reference that the scene has left empty. It stays empty if no active object has the tag, or the name.
template <class T>
void FillByTag(Ref<T>& ref, std::string_view tag) {
  if (!ref) ref = FindTagged<T>(tag);
}

template <class T>
void FillByName(Ref<T>& ref, std::string_view name) {
  if (!ref) ref = ObjectOrComponent<T>(Find(name));
}

}  // namespace nocturo

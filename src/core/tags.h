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
  static constexpr auto kSnapScroll = "snapScroll";
  static constexpr auto kHintPanel = "hintpanel";
  static constexpr auto kTitleCard = "PreLoad";
  static constexpr auto kSpecialTitleCard = "PreLoadSP";
  static constexpr auto kClearHeader = "CL/headertext";
  static constexpr auto kGameOverHeader = "GO/headertext";
  static constexpr auto kMovingObject = "flow";
};

// The component of the active object with the tag, if there is one.
template <class T>
T* FindTagged(std::string_view tag) {
  const Object* holder = FindWithTag(tag);
  return holder ? holder->Get<T>() : nullptr;
}

// Fills a reference that the scene has left empty. It stays empty if nothing has the tag.
template <class T>
void FillByTag(Ref<T>& ref, std::string_view tag) {
  if (ref) return;
  if constexpr (std::is_same_v<T, Object>) {
    ref = FindWithTag(tag);
  } else {
    ref = FindTagged<T>(tag);
  }
}

}  // namespace nocturo

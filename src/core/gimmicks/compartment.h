#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace nocturo {

// Something that lies inside a piece of furniture.
struct Item {
  enum class ItemState { Hide, Show, Taken };

  void SetItem(Ref<Object> obj, std::string tag) {
    item = obj;
    itemTag = std::move(tag);
  }

  Ref<Object> item;
  std::string itemTag;  // ITEM_NONE for a hiding colleague or a prop
  ItemState _state = ItemState::Hide;
};

// What lies behind one door.
class Compartment {
 public:
  void Add(Ref<Object> obj, std::string tag) { items.emplace_back().SetItem(obj, std::move(tag)); }
  void MarkTaken(const std::string& tag);
  // What has been taken stays hidden.
  void SetShown(bool shown) const;

 private:
  std::vector<Item> items;
};

}  // namespace nocturo

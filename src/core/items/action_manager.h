#pragma once

#include <string>

#include "engine/scene/object.h"

namespace nocturo {

// The hub between the bar and the stage: it passes each contact of a dragged item to the drop handlers, and each drag
// end to the reset chain.
class ActionManager : public Component {
 public:
  using Callback = Action;
  // The slot's name, the touched object's name, the item's tag, the touched object's tag, and the two objects. The
  // texts are copies, because a handler may change what the slot holds.
  using DropChain = Chain<std::string, std::string, std::string, std::string, Object&, Object&>;
  using ItemDropAction = DropChain::Callback;

  CallbackId AddAction(ItemDropAction handler) { return itemDropAction.Add(std::move(handler)); }
  void DeleteAction(CallbackId handler) { itemDropAction.Remove(handler); }
  CallbackId SetItemAction(ItemDropAction handler) { return itemDropAction.Set(std::move(handler)); }
  void DropItemAction(const std::string& self, const std::string& target, const std::string& tag,
                      const std::string& targetTag, Object& sourceObj, Object& targetObj) const {
    itemDropAction(self, target, tag, targetTag, sourceObj, targetObj);
  }

  CallbackId AddCallback(Callback reset) { return callback.Add(std::move(reset)); }
  void DeleteCallback(CallbackId reset) { callback.Remove(reset); }
  CallbackId SetCallback(Callback reset) { return callback.Set(std::move(reset)); }
  void ResetItem() const { callback(); }

 private:
  Chain<> callback;
  DropChain itemDropAction;
};

}  // namespace nocturo

#pragma once

#include "core/items/action_manager.h"
#include "engine/ui/widgets.h"

namespace nocturo {

// Moves a slot of the bar with the finger, and has every slot put back when the drag ends.
class ItemDragHandle : public Selectable {
 public:
  static void Describe(Schema<ItemDragHandle>& is);

  Object& TargetTransform() const { return Target ? *Target : Owner(); }
  bool MayDrag() const { return IsActiveAndEnabled() && IsInteractable(); }

  bool TakesDrags() const override { return true; }
  void OnDragStart(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

 private:
  Ref<Object> Target;
  bool dragging = false;
  // Kept apart from the target's own, so that a slot sent home in mid-drag comes back under the finger.
  Vec2 anchoredPosition;
};

// Reports whatever its dragged slot touches: an item is used on contact, not on release.
class ItemUseCheck : public Component {
 public:
  static void Describe(Schema<ItemUseCheck>& is);

  void OnStart() override;
  void OnContact(Object& other) override;

 private:
  Ref<ActionManager> actionManager;
};

// Lets any object be dragged; it springs back when released.
class DragObject : public Component {
 public:
  void OnStart() override { home = Owner().position; }
  bool TakesDrags() const override { return true; }
  void OnDragStart(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnDragEnd(const Pointer& pointer) override;

 private:
  Vec2 home;
};

// Marks an object as a place to drop things. The drop itself does nothing, since items act on contact.
class DropObject : public Component {
 public:
  void OnPointerEnter(const Pointer& pointer);
  void OnBeginDrag(const Pointer& pointer);
  // A drag that leaves the object sends the bar's slots home.
  void OnPointerExit(const Pointer& pointer);
};

}  // namespace nocturo

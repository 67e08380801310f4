/*
 * Turns pointer events into slot movement and item use. ItemDragHandle moves its target, and
 * ItemUseCheck hands each contact on the way to ActionManager. The end of the drag runs the
 * manager's reset chain, where ItemManager has registered the return of its slots. DragObject
 * needs none of this and goes back to the position noted at its start.
 */
#include "core/items/item_drag.h"

#include "core/gimmicks/put_obj_action.h"
#include "core/items/item_manager.h"
#include "core/tags.h"
#include "engine/base/log.h"

namespace nocturo {

void ItemDragHandle::Describe(Schema<ItemDragHandle>& is) {
  is.Base<Selectable>();
  is.Field("Target", &ItemDragHandle::Target, Lookup::Optional);
}

void ItemDragHandle::OnDragStart(const Pointer&) {
  // A refused start leaves dragging false, so OnDrag ignores the moves that follow.
  if (!MayDrag()) return;
  Object& target = TargetTransform();
  dragging = true;
  anchoredPosition = target.position;
  if (target.tag == Tags::kMovingObject) target.Require<PutObjAction>().PauseMove(target.WorldPosition());
}

void ItemDragHandle::OnDrag(const Pointer& pointer) {
  if (!dragging || !MayDrag()) return;
  Object& target = TargetTransform();
  // Adds to the kept position, not the target's: at x 100, a move of 10 gives 110, and if the slot
  // is then sent home, a move of 5 still puts it at 115.
  anchoredPosition += target.ToParentUnits(pointer.delta);
  target.position = anchoredPosition;
}

void ItemDragHandle::OnDragEnd(const Pointer&) {
  // Runs even after a refused drag, and before ResumeMove, so a moving object's own return has the
  // last word on its position.
  if (const auto* actions = FindTagged<ActionManager>(Tags::kManager)) actions->ResetItem();
  const Object& target = TargetTransform();
  // A drag that was refused has paused nothing, and has noted no place to go back to.
  if (dragging && target.tag == Tags::kMovingObject) target.Require<PutObjAction>().ResumeMove();
  dragging = false;
}

void ItemUseCheck::Describe(Schema<ItemUseCheck>& is) {
  is.Field("actionManager", &ItemUseCheck::actionManager, Lookup::Optional);
}

void ItemUseCheck::OnStart() { FillByName(actionManager, "Manager"); }

void ItemUseCheck::OnContact(Object& other) {
  if (!actionManager) return Log("ActionManager is null");
  Object& slot = Owner();
  actionManager->DropItemAction(slot.name, other.name, slot.tag, other.tag, slot, other);
}

void DragObject::OnDragStart(const Pointer&) { Log("OnBegin"); }

void DragObject::OnDrag(const Pointer& pointer) {
  Log("OnDragme");
  Owner().SetWorldPosition(pointer.position);
}

void DragObject::OnDragEnd(const Pointer&) {
  Log("OnEnd:");
  Log(Owner().name);
  Owner().position = home;
}

void DropObject::OnPointerEnter(const Pointer&) { Log("OnPointerEnter"); }

void DropObject::OnBeginDrag(const Pointer&) { Log("OnBeginDrag"); }

void DropObject::OnPointerExit(const Pointer& pointer) {
  Log("OnPointerExit");
  auto* bar = FindTagged<ItemManager>(Tags::kItemManager);
  // A pointer that leaves without dragging anything moves no slot.
  if (pointer.dragged && bar) bar->ResetAllItemPos();
}

}  // namespace nocturo

/*
 * Decides from stored flags whether a library cell is shown and whether it has its badge.
 * Ownership is filed under the item's name, found through itemId, but the viewed mark under the
 * number itself.
 */
#include "core/items/items.h"

#include "core/data/flag.h"
#include "text/const.h"

namespace nocturo {

void Items::Describe(Schema<Items>& is) {
  is.Field("itemId", &Items::itemId);
  is.Field("newImage", &Items::newImage);
}

void Items::Validate() const {
  // OnStart looks the index up with at(), which would throw for a missing entry.
  if (!Const::ItemDicToName.contains(itemId)) throw ContentError("no item-library entry " + std::to_string(itemId));
}

bool Items::checkItemOwnStatus(int libraryIndex) {
  return Flag(Const::ITEM_, Const::ItemDicToName.at(libraryIndex)).IsSet();
}

bool Items::checkCollectItemAll() {
  // Ten entries mean indices 0 to 8 are checked; they must run from zero without gaps.
  for (int index = 0; index < std::ssize(Const::ItemDicToName) - 1; ++index) {
    if (!checkItemOwnStatus(index)) return false;
  }
  return true;
}

void Items::CheckAndShowNewMark() { newImage->SetShown(Flag(Const::ITEM_VIEW, itemId).Value() != 1); }

void Items::OnStart() {
  const bool isOwned = checkItemOwnStatus(itemId);
  Owner().SetShown(isOwned);
  if (isOwned) CheckAndShowNewMark();
}

}  // namespace nocturo

/*
 * Keeps the bar as a list of tags and redraws the slots after each change. A pick-up goes through
 * OnTappedItem, getItemPopup and onTapItemGetOk, or through getItemNonPop alone; both ways end in
 * addItem. Adding and deleting edit itemList and call ResetItemList, where EntryShownBy chooses
 * what a slot shows and DrawSlot applies it. The stored flags and count of acquired items are
 * separate, and using an item leaves them as they are.
 */
#include "core/items/item_manager.h"

#include <algorithm>

#include "core/data/flag.h"
#include "core/items/action_manager.h"
#include "core/sound/sound_control.h"
#include "core/tags.h"
#include "text/const.h"

namespace nocturo {

void ItemManager::Describe(Schema<ItemManager>& is) {
  is.Field("itemPopPanel", &ItemManager::itemPopPanel, Lookup::Optional);
  is.Field("itemPopupImage", &ItemManager::itemPopupImage, Lookup::Optional);
  is.Field("drinkManager", &ItemManager::drinkManager, Lookup::Optional);
  is.Field("itemData", &ItemManager::itemData);
  is.Field("item1", &ItemManager::item1, Lookup::Optional);
  is.Field("item2", &ItemManager::item2, Lookup::Optional);
  is.Field("item3", &ItemManager::item3, Lookup::Optional);
  is.Field("item4", &ItemManager::item4, Lookup::Optional);
  is.Field("item5", &ItemManager::item5, Lookup::Optional);
  is.Field("gameOverMask", &ItemManager::gameOverMask, Lookup::Optional);
  is.Handler("onTapItemGetOk", &ItemManager::onTapItemGetOk);
  is.Handler("hideItemPop", &ItemManager::hideItemPop);
}

void ItemManager::OnCreate() {
  for (int index = 0; index < kSlotCount; ++index) {
    if (const Ref<Object> slot = Slot(index)) {
      // The place a slot has at creation becomes its home, which SendHome restores. Slots the
      // scene lacks are skipped in both places.
      homePositions[index] = slot->position;
      slot->Hide();
    }
  }
  FillByTag(gameOverMask, Tags::kMask);
}

void ItemManager::OnEnable() {
  auto* actions = FindTagged<ActionManager>(Tags::kManager);
  if (!actions) return;
  // The chain belongs to the ActionManager and can outlive this object, so the callback holds a
  // Ref and tests it before use.
  actions->AddCallback([self = Ref(this)] {
    if (self) self->ResetAllItemPos();
  });
}

void ItemManager::getItemPopup(const std::string& pictureName) {
  itemPopupImage->Require<Image>().picture = getItemSprite(pictureName);
  // Ownership is recorded as the pop-up opens, not on confirmation. What then enters the bar is
  // tappedItem, so OnTappedItem must be called before the player confirms.
  RecordAcquisition(pictureName);
  itemPopPanel->Show();
}

void ItemManager::onTapItemGetOk() {
  PlaySE(SEConst::s_ok);
  hideItemPop();
  addItem(tappedItem);
  // The drink returns early so that the mask, which its sequence has just raised, is not lowered
  // below.
  if (tappedItem == Const::TAG_Drink) {
    FillByTag(drinkManager, Tags::kDrinkManager);
    return drinkManager->OnGetDrink();
  }
  ResetAllItemPos();
  gameOverMask->Hide();
}

void ItemManager::hideItemPop() { itemPopPanel->Hide(); }

void ItemManager::getItemNonPop(const std::string& tag) {
  RecordAcquisition(tag);
  addItem(tag);
  ResetAllItemPos();
}

void ItemManager::addItem(const std::string& tag) {
  // Checked before the list changes; otherwise the unknown tag would stay in itemList and make the
  // lookup in DrawSlot throw on each redraw that shows it.
  if (!Const::TagToImageDic.contains(tag)) throw ContentError("unknown item \"" + tag + "\"");
  // The first gap is filled before the list grows: A, none, C plus D gives A, D, C. A list without
  // gaps may grow past five entries.
  if (const auto gap = std::ranges::find(itemList, Const::ITEM_NONE); gap != itemList.end()) {
    *gap = tag;
  } else {
    itemList.push_back(tag);
  }
  ResetItemList();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the tag may be an entry of the list, which is overwritten.
void ItemManager::deleteItem(std::string tag) {
  // Clears every copy of the tag, where deleteItemOnce clears the first one only.
  std::ranges::replace(itemList, tag, Const::ITEM_NONE);
  ResetItemList();
}

void ItemManager::deleteItemOnce(const std::string& tag) {
  if (const auto entry = std::ranges::find(itemList, tag); entry != itemList.end()) *entry = Const::ITEM_NONE;
  ResetItemList();
}

bool ItemManager::CheckItem(const std::string& tag) const { return std::ranges::find(itemList, tag) != itemList.end(); }

void ItemManager::ResetItemList() {
  for (int index = 0; index < kSlotCount; ++index) {
    if (const Ref<Object> slot = Slot(index)) DrawSlot(*slot, EntryShownBy(index));
  }
}

// The last slot stands for every entry from its own on, and shows the last of them that holds an item.
std::string ItemManager::EntryShownBy(int slotIndex) const {
  const int count = static_cast<int>(itemList.size());
  // With seven entries, slot 0 looks at entry 0 alone, while slot 4 looks at 6, 5 and 4 in turn.
  // With two entries, slot 3 gets an end of 2, so the loop does not run and the slot is empty.
  const int end = slotIndex == kSlotCount - 1 ? count : std::min(slotIndex + 1, count);
  for (int index = end - 1; index >= slotIndex; --index) {
    if (itemList[index] != Const::ITEM_NONE) return itemList[index];
  }
  return Const::ITEM_NONE;
}

void ItemManager::DrawSlot(Object& slot, const std::string& entry) const {
  // Hiding the slot ends a drag of it, so the finger that used one item never goes on to use the next.
  if (entry != slot.tag) slot.Hide();
  // An empty entry leaves the slot's old tag and picture in place; they are rewritten when an item
  // is next drawn.
  if (entry == Const::ITEM_NONE) return;
  slot.Require<Image>().picture = getItemSprite(Const::TagToImageDic.at(entry)).Small();
  slot.tag = entry;
  slot.Show();
}

void ItemManager::SendHome(int slotIndex) {
  if (const Ref<Object> slot = Slot(slotIndex)) slot->position = homePositions[slotIndex];
}

void ItemManager::ResetAllItemPos() {
  for (int index = 0; index < kSlotCount; ++index) SendHome(index);
}

Picture ItemManager::getItemSprite(const std::string& pictureName) const {
  return pictureName.empty() ? Picture() : itemData->GetItemSprite(pictureName);
}

// The key and the paper bag count as owned so that picking them up records nothing: the last stage grants them.
bool ItemManager::checkItemOwnStatus(const std::string& name) {
  return name == Const::PopItemKey || name == Const::PopItemPaperBag || Flag(Const::ITEM_, name).IsSet();
}

void ItemManager::setItemOwnStatus(const std::string& name) { Flag(Const::ITEM_, name).Set(); }

int ItemManager::getItemCount() { return Prefs().GetInt(Const::ITEM_COUNT); }

void ItemManager::setItemCount(int count) { Prefs().SetInt(Const::ITEM_COUNT, count); }

void ItemManager::RecordAcquisition(const std::string& name) {
  // Keeps the count to distinct items: a first pick-up raises it from 3 to 4, a second of the same
  // item leaves it at 4.
  if (checkItemOwnStatus(name)) return;
  setItemCount(getItemCount() + 1);
  setItemOwnStatus(name);
}

}  // namespace nocturo

#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/data/image_data.h"
#include "core/items/drink_manager.h"
#include "core/items/masked_window.h"

namespace nocturo {

// The five-slot bar, the pick-up pop-up, and the stored record of what was ever picked up.
class ItemManager : public Component {
 public:
  static constexpr int kSlotCount = 5;

  static void Describe(Schema<ItemManager>& is);

  // Item tags in slot order. A used item leaves ITEM_NONE behind, so the others keep their slots.
  std::vector<std::string> itemList;

  // A pick-up: the stage names the item and opens the pop-up, and the player's confirmation puts it into the bar.
  void OnTappedItem(std::string tag) { tappedItem = std::move(tag); }
  void getItemPopup(const std::string& pictureName);
  void onTapItemGetOk();
  void hideItemPop();
  bool IsPopupShown() const { return itemPopPanel && itemPopPanel->IsActive(); }
  // Hands an item over with no pop-up, sound or change of the mask.
  void getItemNonPop(const std::string& tag);

  void addItem(const std::string& tag);
  void deleteItem(std::string tag);
  void deleteItemOnce(const std::string& tag);
  bool CheckItem(const std::string& tag) const;
  // Redraws the slots from itemList.
  void ResetItemList();

  // These put slots back in the bar.
  void ResetItem1Pos() { SendHome(0); }
  void ResetItem2Pos() { SendHome(1); }
  void ResetItem3Pos() { SendHome(2); }
  void ResetItem4Pos() { SendHome(3); }
  void ResetItem5Pos() { SendHome(4); }
  void ResetAllItemPos();

  // Empty for an empty name; throws ContentError for an unknown one.
  Picture getItemSprite(const std::string& pictureName) const;

  static bool checkItemOwnStatus(const std::string& name);
  static bool hasItem(const std::string& name) { return checkItemOwnStatus(name); }
  static void setItemOwnStatus(const std::string& name);
  static int getItemCount();
  static void setItemCount(int count);

  void OnCreate() override;
  void OnEnable() override;

 private:
  static void RecordAcquisition(const std::string& name);
  Ref<Object> Slot(int index) const { return std::array{item1, item2, item3, item4, item5}[index]; }
  std::string EntryShownBy(int slotIndex) const;
  void DrawSlot(Object& slot, const std::string& entry) const;
  void SendHome(int slotIndex);

  Ref<Object> itemPopPanel;
  Ref<Object> itemPopupImage;
  Ref<DrinkManager> drinkManager;
  Asset<ItemImageData> itemData;
  std::string tappedItem;
  Ref<Object> item1, item2, item3, item4, item5;
  std::array<Vec2, kSlotCount> homePositions;
  Ref<MaskedWindow> gameOverMask;
};

}  // namespace nocturo

#pragma once

#include <string>
#include <vector>

#include "core/items/item_manager.h"
#include "engine/scene/singleton.h"
#include "engine/ui/text.h"
#include "screens/paging/page_swipe.h"

namespace nocturo {

// Runs the item library, and grants the photo for owning everything else. The first visit's manager outlives its
// scene, so it needs an object to itself; every later visit is run by its own.
class ItemLibraryManager : public SceneSingleton<ItemLibraryManager> {
 public:
  static void Describe(Schema<ItemLibraryManager>& is);

  void onTapItem(int itemID);

  void OnCreate() override;
  void OnStart() override;

 private:
  static bool checkLastItemOwnStatus();
  static bool checkCollectItemAll();
  static const std::string& getItemText(int id);
  Picture getItemSprite(const std::string& pictureName) const { return itemData->GetItemSprite(pictureName); }
  void FillOwnedCells();
  void hideItemPop();
  void checkNewAll();
  void onTapHome();

  Ref<Object> itemPopPanel;
  Ref<Object> itemPopupImage;
  Ref<Text> itemName;
  Ref<Text> itemDetail;
  Ref<Object> dummyPanel;
  Asset<ItemImageData> itemData;
  std::vector<Ref<Object>> itemlist;  // each with an Items cell, and a child "exhibit" for its picture
  RoutineHandle leaving;
};

// Shows how much of a complete collection the player has picked up, in percent.
class ItemCollectRate : public Component {
 public:
  static void Describe(Schema<ItemCollectRate>& is);

  void OnCreate() override;
  void OnEnable() override;

 private:
  Ref<Text> itemRatio;
  Ref<ItemManager> itemManager;
};

// Turns the library's pages.
class ItemLibrarySwipe : public PageSwipe {
 public:
  static void Describe(Schema<ItemLibrarySwipe>& is) { is.Base<PageSwipe>(); }
};

}  // namespace nocturo

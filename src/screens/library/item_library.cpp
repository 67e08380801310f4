/*
 * Shows the collected items in a grid, opens a popup for a tapped one and displays the share
 * collected. On creation the manager first settles the final photo and then fills the cells of
 * owned items; later, onTapItem and hideItemPop open and close the popup as a pair. Ownership and
 * viewing are read from stored state, not kept here.
 */
#include "screens/library/item_library.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/flag.h"
#include "core/flow/stage_manager.h"
#include "core/items/items.h"
#include "core/sound/bgm_manager.h"
#include "engine/ui/image.h"
#include "screens/click.h"
#include "text/const.h"
#include "text/localize_util.h"

namespace nocturo {

void ItemLibraryManager::Describe(Schema<ItemLibraryManager>& is) {
  is.Field("itemPopPanel", &ItemLibraryManager::itemPopPanel);
  is.Field("itemPopupImage", &ItemLibraryManager::itemPopupImage);
  is.Field("itemName", &ItemLibraryManager::itemName);
  is.Field("itemDetail", &ItemLibraryManager::itemDetail);
  is.Field("dummyPanel", &ItemLibraryManager::dummyPanel);
  is.Field("itemData", &ItemLibraryManager::itemData);
  is.Field("itemlist", &ItemLibraryManager::itemlist);
  is.Handler("onTapItem", &ItemLibraryManager::onTapItem);
  is.Handler("hideItemPop", &ItemLibraryManager::hideItemPop);
  is.Handler("onTapHome", &ItemLibraryManager::onTapHome);
}

void ItemLibraryManager::OnCreate() {
  // Reached only when the photo is not owned yet and the collection check passes. It comes before
  // FillOwnedCells, which reads the ownership of each cell afresh.
  if (!checkLastItemOwnStatus() && checkCollectItemAll()) StageManager::SetItemLibrary(Const::ItemLibPhoto);
  if (IsInstance()) Owner().KeepAcrossLoads();
  FillOwnedCells();
}

void ItemLibraryManager::OnStart() { BgmManager::Ensure().Play(SEConst::BGM_Main_title, true); }

bool ItemLibraryManager::checkLastItemOwnStatus() { return Flag(Const::ITEM_, Const::ItemLibPhoto).IsSet(); }

bool ItemLibraryManager::checkCollectItemAll() { return Items::checkCollectItemAll(); }

const std::string& ItemLibraryManager::getItemText(int id) { return LocalizeUtil::Texts(kStoryOrder).ItemName[id]; }

void ItemLibraryManager::FillOwnedCells() {
  for (const Ref<Object>& cell : itemlist) {
    const int id = cell->Require<Items>().itemId;
    // Cells of items not owned keep the picture they already have.
    if (!Items::checkItemOwnStatus(id)) continue;
    Object* exhibit = cell->Child("exhibit");
    if (!exhibit) throw ContentError(cell->name + " has no exhibit");
    // An id without an entry in ItemDicToName throws here. Cells take the small version of the
    // sprite, the popup the full one.
    exhibit->Require<Image>().picture = getItemSprite(Const::ItemDicToName.at(id)).Small();
  }
}

void ItemLibraryManager::onTapItem(int itemID) {
  dummyPanel->Show();
  PlaySE(SEConst::s_get);
  // Records the item as viewed on opening; the marks in the grid are refreshed when hideItemPop
  // calls checkNewAll.
  Flag(Const::ITEM_VIEW, itemID).Set();
  itemName->text = getItemText(itemID);
  itemName->font = LocalizeUtil::Ensure().getFontJiyucho();
  itemPopupImage->Require<Image>().picture = getItemSprite(Const::ItemDicToName.at(itemID));
  itemDetail->text = LocalizeUtil::Texts(kStoryOrder).ItemDetail[itemID];
  itemDetail->font = LocalizeUtil::Ensure().getFontMplusBold();
  itemPopPanel->Show();
}

void ItemLibraryManager::hideItemPop() {
  PlaySE(SEConst::s_ok);
  itemPopPanel->Hide();
  dummyPanel->Hide();
  checkNewAll();
}

void ItemLibraryManager::checkNewAll() {
  for (const Ref<Object>& cell : itemlist) {
    if (cell->IsShown()) cell->Require<Items>().CheckAndShowNewMark();
  }
}

void ItemLibraryManager::onTapHome() {
  PlaySE(SEConst::s_ok);
  // This component outlives the scene, where the wait of a second tap would load the next one anew.
  if (!leaving.IsRunning()) leaving = Start(LoadSceneAfterClick(Const::SCENE_SELECT));
}

void ItemCollectRate::Describe(Schema<ItemCollectRate>& is) {
  is.Field("itemRatio", &ItemCollectRate::itemRatio);
  is.Field("itemManager", &ItemCollectRate::itemManager, Lookup::Optional);
}

void ItemCollectRate::OnCreate() {
  // A manager set in the scene wins over the search by name. If neither yields one, OnEnable
  // leaves the text untouched.
  if (itemManager) return;
  if (const Object* manager = Find("Manager")) itemManager = manager->Get<ItemManager>();
}

void ItemCollectRate::OnEnable() {
  if (!itemManager) return;
  // The clamp keeps the result between 0 and 100 even if the count exceeds ITEM_MAX.
  const int count = std::clamp(ItemManager::getItemCount(), 0, Const::ITEM_MAX);
  // Multiplies before the integer division, which rounds down: 29 of 30 would give 96%, and 100%
  // appears only at the full count.
  itemRatio->text = fmt::format("{}%", count * 100 / Const::ITEM_MAX);
}

}  // namespace nocturo

/*
 * Plays the item bar, the item popup, dragging and the library of found items through a running
 * test game, and checks both what the player sees and what is stored. The bar tests drive the one
 * ItemManager directly or by taps and drags, then read the five slots back from the scene. Uses
 * are noted by a callback given to ActionManager, so a drag can be checked for the order of its
 * contacts and for where it ends. The library test stores its flags before it opens the scene,
 * because the cells are expected to reflect them.
 */
#include "core/items/items.h"

#include "core/gimmicks/put_obj_action.h"
#include "core/items/action_manager.h"
#include "core/items/item_drag.h"
#include "core/items/item_manager.h"
#include "core_fixture.h"
#include "text/const.h"

namespace nocturo {

namespace {

class ItemBar : public CoreTest {
 protected:
  static ItemManager& Bar() { return The<ItemManager>(); }

  // Tests give names without "item/"; the prefix is added here and cut off again in Slots(), so
  // both ends compare short names.
  static void Add(const Names& items) {
    for (const std::string& item : items) Bar().addItem("item/" + item);
  }

  // Raises the mask before the popup, as confirming is expected to lower it again. The popup is
  // asked for by picture name, looked up from the tag.
  static void OpenPopup(const std::string& tag) {
    The<MaskedWindow>().Show();
    Bar().OnTappedItem(tag);
    Bar().getItemPopup(Const::TagToImageDic.at(tag));
  }

  // What the player sees in the five slots.
  Names Slots() {
    Names items;
    for (const char* name : {"slot1", "slot2", "slot3", "slot4", "slot5"}) {
      // An empty slot is hidden and gives "", so places are kept: a key in slot 1 and an egg in
      // slot 3 read as "key", "", "egg", "", "".
      items.push_back(IsShown(name) ? game.Get(name).tag.substr(std::string("item/").size()) : "");
    }
    return items;
  }

  // Two things stand straight above the last slot. A use is noted, and uses the item up if asked.
  void OpenRoom(bool consumes) {
    // Both stand at x = 560, in line with the last slot, so a drag straight up from y = 1060 meets
    // the desk at 700 before the door at 300.
    OpenStage(R"(<object name="desk" at="560 700" picture="first" collider="picture"/>
                 <object name="door" at="560 300" picture="first" collider="picture"/>)");
    The<ActionManager>().AddAction([this, consumes](auto, auto target, auto tag, auto, Object&, Object&) {
      uses.push_back(tag + " on " + target);
      // Runs while the contact is being reported, so the slot loses its item with the finger still
      // down.
      if (consumes) Bar().deleteItem(tag);
    });
  }
  void DragLastSlotUp() { game.Drag({560, 1060}, {560, 200}); }

  Names uses;
};

TEST_F(ItemBar, ItemsKeepTheirSlotsAndNewOnesFillTheFirstGap) {
  OpenStage();
  Add({"key", "rope", "egg", "key"});
  Bar().deleteItem("item/rope");
  EXPECT_EQ(Slots(), (Names{"key", "", "egg", "key", ""}));
  // The tire takes slot 2, which the rope left empty, and the key takes slot 5, the next free one.
  Add({"tire", "key"});
  EXPECT_EQ(PictureOf("slot2"), "m32_tire_pop@small");
  // Takes one key, the one in slot 1, and leaves those in slots 4 and 5; deleteItem below takes
  // both of these.
  Bar().deleteItemOnce("item/key");
  EXPECT_EQ(Slots(), (Names{"", "tire", "egg", "key", "key"}));
  Bar().deleteItem("item/key");
  EXPECT_EQ(Slots(), (Names{"", "tire", "egg", "", ""}));
  EXPECT_THROW(Add({"unheard-of"}), ContentError);
}

TEST_F(ItemBar, TheFifthItemComesBackOnceTheSixthIsUsed) {
  OpenRoom(true);
  // The key is fifth and gets slot 5. With no slot left, paper5 takes that place over and the key
  // waits behind it.
  Add({"paper1", "paper2", "paper3", "paper4", "key", "paper5"});
  EXPECT_EQ(Slots().back(), "paper5");

  // The path crosses desk and door, but paper5 is used up at the desk. The key then returns to the
  // slot under the finger and must not reach the door, hence a single use.
  DragLastSlotUp();
  EXPECT_EQ(uses, Names{"item/paper5 on desk"}) << "the drag must not go on with the key";
  EXPECT_EQ(Slots().back(), "key");
  EXPECT_EQ(game.Get("slot5").position, (Vec2{560, 1060}));

  Bar().deleteItem("item/key");
  EXPECT_EQ(Slots().back(), "");
}

TEST_F(ItemBar, ADragReportsEachContactInOrderUnlessTheMaskIsUp) {
  OpenRoom(false);
  Add({"paper1", "paper2", "paper3", "paper4", "key"});
  // Shown twice but hidden once below: showing the mask does not add up, so one Hide lets drags
  // through again.
  The<MaskedWindow>().Show();
  The<MaskedWindow>().Show();
  DragLastSlotUp();
  EXPECT_EQ(uses, Names{});

  The<MaskedWindow>().Hide();
  DragLastSlotUp();
  EXPECT_EQ(uses, (Names{"item/key on desk", "item/key on door"}));
  EXPECT_EQ(game.Get("slot5").position, (Vec2{560, 1060}));
}

TEST_F(ItemBar, ConfirmingThePopupPutsTheItemInTheBarAndLowersTheMask) {
  OpenStage();
  OpenPopup(Const::TAG_Rope);
  EXPECT_TRUE(Bar().IsPopupShown());
  EXPECT_EQ(PictureOf("popupImage"), "m24_rope_pop");
  EXPECT_FALSE(Bar().CheckItem(Const::TAG_Rope));

  game.Tap("confirm");
  EXPECT_FALSE(Bar().IsPopupShown());
  EXPECT_FALSE(The<MaskedWindow>().IsBlocking());
  EXPECT_EQ(Slots().front(), "rope");
  EXPECT_EQ(game.TakeSounds(), Names{"s_OK"});
}

TEST_F(ItemBar, OnlyFirstAcquisitionsCountAndNeverTheKeyOrTheBag) {
  OpenStage();
  // The second round repeats every acquisition, so a count that included repeats would come to 4.
  // The popups are never confirmed: the rope counts as soon as its popup opens.
  for (int round = 0; round < 2; ++round) {
    for (const char* tag : {Const::TAG_Rope, Const::TAG_Key, Const::TAG_PaperBag}) OpenPopup(tag);
    Bar().getItemNonPop(Const::TAG_Scissors);
  }
  EXPECT_EQ(ItemManager::getItemCount(), 2);
  // The two routes store ownership under different names: the popup uses the picture name,
  // getItemNonPop the tag.
  EXPECT_EQ(StoredKeys(), (Names{"ITEM_COUNT", "ITEM_OWN_item/scissors", "ITEM_OWN_m24_rope_pop"}));
}

TEST_F(ItemBar, TheDrinkEndsTheStageAfterThreePictures) {
  OpenStage();
  OpenPopup(Const::TAG_Drink);
  Bar().onTapItemGetOk();
  // Each picture stays for one second at full opacity. After three seconds the drink is
  // transparent while the panel is still down; it must be up 0.1 seconds later.
  for (const char* picture : {"first", "second", "third"}) {
    EXPECT_EQ(PictureOf("drink"), picture);
    EXPECT_EQ(game.Get("drink").Require<CanvasGroup>().alpha, 1);
    game.Wait(1);
  }
  EXPECT_EQ(game.Get("drink").Require<CanvasGroup>().alpha, 0);
  EXPECT_FALSE(IsShown("gameOverPanel"));

  game.Wait(0.1);
  EXPECT_TRUE(IsShown("gameOverPanel"));
  EXPECT_EQ(PictureOf("gameOverImage"), "gameover_02");
  EXPECT_TRUE(The<MaskedWindow>().IsBlocking());
}

using Dragging = CoreTest;

TEST_F(Dragging, AMovingObjectWaitsWhileItIsHeldAndThenGoesOn) {
  OpenObjects(R"(<object name="dog" tag="flow" at="100 500" picture="first" hit="true">
                   <ItemDragHandle/><PutObjAction/>
                 </object>)");
  Object& dog = game.Get("dog");
  // The tween covers 60 units in one second. An x below 120 after the drag means that less than a
  // third was covered while the dog was held, and 160 at the end that the tween went on.
  The<PutObjAction>().TweenId = MoveX(dog, 160, 1).Id();
  game.Drag({100, 500}, {100, 900}, 120);
  EXPECT_LT(dog.position.x, 120);
  EXPECT_EQ(dog.position.y, 500);
  game.Wait(1);
  EXPECT_EQ(dog.position.x, 160);
}

TEST_F(Dragging, APlainObjectJumpsUnderTheFingerAndSpringsBackEvenFromADropPlace) {
  OpenObjects(R"(<object name="tray" at="400 700" picture="first" hit="true"><DropObject/></object>
                 <object at="50 50">
                   <object name="mug" at="50 450" picture="first" hit="true"><DragObject/></object>
                 </object>)");
  // The mug's middle is at (50 + 50, 50 + 450) = (100, 500), so this press is 20 units off on both
  // axes. The offset is not kept: after the move the middle is exactly under the finger.
  game.engine.PointerDown({120, 520}, 0);
  game.engine.PointerMove({400, 700}, 0);
  EXPECT_EQ(game.CentreOf("mug"), (Vec2{400, 700}));
  game.engine.PointerUp({400, 700}, 0);
  EXPECT_EQ(game.CentreOf("mug"), (Vec2{100, 500}));
}

TEST_F(Dragging, OnlyADragThatLeavesADropPlaceSendsTheSlotsHome) {
  OpenStage(R"(<object name="tray"><DropObject/></object>)");
  Object& slot = game.Get("slot1");
  // Puts the slot at the origin and keeps its old position, so that a return home can be told from
  // no change.
  const Vec2 home = std::exchange(slot.position, {});
  The<DropObject>().OnPointerExit({});
  EXPECT_NE(slot.position, home);
  The<DropObject>().OnPointerExit({{}, {}, slot});
  EXPECT_EQ(slot.position, home);
}

using LibraryCells = CoreTest;

TEST_F(LibraryCells, ShowOwnedEntriesWithABadgeUntilViewed) {
  Prefs().SetInt("ITEM_OWN_m25_copymachine1", 1);
  Prefs().SetInt("ITEM_OWN_m28_copypaperset", 1);
  // Entry 0 is owned and new, entry 1 owned and viewed, entry 2 not owned: a badge, no badge and a
  // hidden cell.
  Prefs().SetInt("ITEM_VIEW_1", 1);
  OpenObjects(R"(<repeat count="3" from="0">
                   <object name="cell$i"><Items itemId="$i" newImage="badge$i"/><object name="badge$i"/></object>
                 </repeat>)");
  EXPECT_TRUE(game.Get("badge0").IsActive());
  EXPECT_TRUE(IsShown("cell1"));
  EXPECT_FALSE(IsShown("badge1"));
  EXPECT_FALSE(IsShown("cell2"));

  // Owns entries 0 to 69, one short of the 71 that complete the collection.
  for (int index = 0; index < 70; ++index) ItemManager::setItemOwnStatus(Const::ItemDicToName.at(index));
  EXPECT_FALSE(Items::checkCollectItemAll());
  ItemManager::setItemOwnStatus(Const::ItemDicToName.at(70));
  EXPECT_TRUE(Items::checkCollectItemAll());
}

}  // namespace

}  // namespace nocturo

/*
 * Plays rooms from stage 27 on, and the battle, with real scenes and game time. One test drags
 * items from each inventory slot to their targets, one calls handlers through an added button, and
 * one strikes every part of the boss until it falls. Outcomes are read from shown objects, flags
 * and the message line.
 */
#include <gmock/gmock.h>

#include "core/data/flag.h"
#include "core/items/item_manager.h"
#include "core/paging/snap_scroll_rect.h"
#include "engine/input/box_trigger.h"
#include "engine/ui/text.h"
#include "support/test_game.h"
#include "text/const.h"
#include "text/localize_util.h"

namespace nocturo {
namespace {

// An item acts on the first target that it touches, so in these rooms a wrong one must lie off the way.
TEST(LateStages, AStraightDragFromAnySlotReachesItsOwnTarget) {
  const struct {
    const char* scene;
    int page;
    const char* item;
    const char* target;
    const char* result;
  } cases[] = {
      {"stage28", 1, Const::TAG_Banana, "obj_sarumaster", "obj_sarumaster2"},
      {"stage29", 1, Const::TAG_DollDia, "dollarea1", "set_doll0"},
      {"stage29", 1, Const::TAG_DollSpade, "dollarea4", "set_doll3"},
      {"stage30", 2, Const::TAG_Mado2_Pu, "setarea1", "slot0"},
      {"stage30", 2, Const::TAG_Mado4_Pi, "setarea3", "slot2"},
  };
  TestGame game;
  for (const auto& [scene, page, item, target, result] : cases) {
    // The slot decides where the drag starts and so which objects lie on its way; each case is
    // therefore tried from all five, in a scene opened afresh.
    for (int slot = 1; slot <= 5; ++slot) {
      game.Open(scene);
      FindComponent<SnapScrollRect>()->ScrollTo(page, 0);
      // Flasks fill the slots in front: for slot 3 two are taken first, and the item lands third.
      for (int before = 1; before < slot; ++before) FindComponent<ItemManager>()->getItemNonPop(Const::TAG_Flask);
      FindComponent<ItemManager>()->getItemNonPop(item);
      game.Wait(1);
      const Object& goal = game.Get(target);
      game.Drag(game.CentreOf("item" + std::to_string(slot)),
                goal.WorldPosition() + goal.Require<BoxTrigger>().Box().Centre());
      EXPECT_TRUE(game.Get(result).IsShown()) << target << " from slot " << slot;
    }
  }
}

TEST(LateStages, HandlersThatNoRoomBindsStillReachTheirOutcomes) {
  const struct {
    std::string scene, handler, outcome;
  } cases[] = {
      {"stage27", "Stage27Action.OnUseBall2Pelgar", "SHOWED_GO_14"},
      {"stage30b", "Stage30bAction.OnOpenDoorAction", "SHOWED_GO_3"},
      {"stage30b", "Stage30bAction.OnTapBoss", "SHOWED_GO_1"},
      {"stage30b", "Stage30bAction.OnClear", "SHOWED_CL_26"},
  };
  for (const auto& [scene, handler, outcome] : cases) {
    // A new game for each case, so that a flag set by one handler cannot satisfy the next.
    TestGame game;
    std::string xml = game.host.storage.ReadContent("scenes/" + scene + ".xml").value();
    // Puts a button bound to the handler just before the scene's closing tag, so the handler runs
    // by a tap as it would in a room.
    game.OpenXml(xml.insert(xml.rfind("</scene>"), "<object name='probe' rect='0 0 99 99' tap='" + handler + "'/>"));
    game.Tap("probe");
    // The outcome is due after one second: not yet at 0.9, but set by 1.1.
    game.Wait(0.9);
    EXPECT_FALSE(Flag(outcome).IsSet()) << handler;
    game.Wait(0.2);
    EXPECT_TRUE(Flag(outcome).IsSet()) << handler;
  }
}

TEST(Battle, EachPartTauntsAndFallsWithItsOwnLines) {
  TestGame game;
  const TextTable& texts = LocalizeUtil::Texts(kStoryOrder);
  const struct {
    const char* name;
    int blows;
    const std::string &taunt, &defeat;
  } parts[] = {
      {"centreHead", 50, texts.btlMsg_C_Head, texts.btlMsg_C_Head_Defeat},
      {"leftHead", 20, texts.btlMsg_L_Head, texts.btlMsg_L_Head_Defeat},
      {"rightHead", 20, texts.btlMsg_R_Head, texts.btlMsg_R_Head_Defeat},
      {"leftArm", 20, texts.btlMsg_L_Hand, texts.btlMsg_L_Hand_Defeat},
      {"rightArm", 20, texts.btlMsg_R_Hand, texts.btlMsg_R_Hand_Defeat},
  };
  // Has to be set before the scene opens.
  Flag(Const::RETRY_SP_BATTLE).Set();
  game.Open("stage31battle");
  game.Wait(5.2);
  Text& line = game.Get("msg").Require<Text>();
  for (const auto& [name, blows, taunt, defeat] : parts) {
    // For the centre head, blows 1 to 49 show the taunt and blow 50 the defeat line.
    for (int blow = 1; blow <= blows; ++blow) {
      // Calls the handler directly, so neither the part's position nor anything lying over it
      // matters.
      game.Get(name).tap();
      ASSERT_EQ(line.text, blow < blows ? taunt : defeat) << name << ", blow " << blow;
      ASSERT_TRUE(line.FitsRect()) << line.text;
    }
  }
}

}  // namespace
}  // namespace nocturo

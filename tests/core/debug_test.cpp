/*
 * Feeds small XML tile maps to the loader and checks the cells it keeps, then drives the debug
 * scene by its buttons and checks what they leave in Prefs. The map tests write a file, load it
 * through the component that the constructor opened, and read the layers back. A faulty map has to
 * leave no layers, whatever was loaded before.
 */
#include "core/debug/tme_loader.h"
#include "core_fixture.h"

namespace nocturo {

namespace {

class TileMaps : public CoreTest {
 protected:
  TileMaps() { OpenObjects("<TMELoader/>"); }

  const TMELoader& Load(const std::string& xml) {
    game.AddFile("text/maps/room.xml", xml);
    The<TMELoader>().Loader("room");
    return The<TMELoader>();
  }

  static std::string Layer(const std::string& cells, const std::string& width = "2") {
    return R"(<layer height="2" width=")" + width + R"("><data>)" + cells + "</data></layer>";
  }
};

TEST_F(TileMaps, LayersAreReadInOrderAndShortOnesFilledWithZeros) {
  const TMELoader& map = Load("<map><tileset/>" + Layer("\n  1, 2,3,\n\n  4,5,6\n  ", "3") + Layer("7") + "</map>");
  ASSERT_EQ(map.layers.size(), 2u);
  EXPECT_EQ(map.GetWidth(0), 3);
  // The arguments are layer, column and row: column 2 of the first row is 3, and column 0 of the
  // second row is 4.
  EXPECT_EQ(map.GetMapTip(0, 2, 0), 3);
  EXPECT_EQ(map.GetMapTip(0, 0, 1), 4);
  EXPECT_EQ(map.GetMapTip(1, 0, 0), 7);
  EXPECT_EQ(map.GetMapTip(1, 1, 1), 0);
}

TEST_F(TileMaps, AFaultyMapGivesAnErrorAndNoLayers) {
  std::string manyLayers;
  for (int i = 0; i < 40; ++i) manyLayers += Layer("1");
  int errors = 0;
  for (const std::string& fault : {Layer("1,x"), Layer("1,2,3"), Layer("1\n2\n3"), Layer("1", "-1"),
                                   Layer("1", "2000000000"), std::string("<layer"), manyLayers}) {
    // Loading a good map first leaves one layer, so the 0 below shows that the faulty load cleared
    // it. The count then shows one error per fault and none for the good maps.
    EXPECT_EQ(Load("<map>" + Layer("1") + "</map>").layers.size(), 1u);
    EXPECT_EQ(Load("<map>" + Layer("1") + fault + "</map>").layers.size(), 0u) << fault;
    EXPECT_EQ(game.log.Count("text/maps/room.xml"), ++errors) << fault;
  }
  The<TMELoader>().Loader("nowhere");
  EXPECT_TRUE(game.log.Has("nowhere"));
}

TEST(DebugScene, ItsButtonsRewriteProgressAndFillTheLog) {
  TestGame game;
  game.Open("debug");
  // The buttons below have to remove the first of these and leave the second in place.
  for (const char* key : {"HINT_SHOWED_STAGE_4_3", "HINT_SHOWED_STAGE_5_3"}) Prefs().SetInt(key, 1);
  for (const char* button : {"btnClearAll", "btnGameOvers", "btnLockHints", "btnLoadMap", "btnLog"}) game.Tap(button);
  for (const char* key : {"CLEARED_SCENE_29", "SHOWED_CL_29", "SHOWED_GO_45", "HINT_SHOWED_STAGE_5_3"}) {
    EXPECT_EQ(Prefs().GetInt(key), 1) << key;
  }
  for (const char* key : {"CLEARED_SCENE_30", "HINT_SHOWED_STAGE_4_3"}) EXPECT_FALSE(Prefs().HasKey(key)) << key;
  EXPECT_EQ(FindComponent<TMELoader>()->layers.size(), 2u);
  EXPECT_EQ(std::ranges::count(game.Get("debugText").Require<Text>().text, '\n'), 4);

  game.Tap("btnLog");
  game.Tap("btnErase");
  EXPECT_TRUE(Prefs().All().empty());
}

}  // namespace

}  // namespace nocturo

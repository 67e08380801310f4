/*
 * Opens the album, item and debug scenes with hand-set progress and checks what each screen
 * unlocks, prints and scrolls to. The tests write flags or counts first, open the scene, then find
 * objects by name and tap or drag them. Where a test changes progress between checks, it opens the
 * scene again so that the screen is built from the new state. StageManager::isSelected is static
 * and shared, so the fixture clears it before each test.
 */
#include <gmock/gmock.h>

#include "core/flow/stage_manager.h"
#include "screens/album/album_manager.h"
#include "screens/library/item_library.h"
#include "support/test_game.h"
#include "text/const.h"

namespace nocturo {
namespace {

using testing::ElementsAre;

// Index of the last entry, counted from 0. Its own flag is not set in these tests: the entry
// appears once entries 0 to 70 are owned.
constexpr int kPhoto = 71;

class Collections : public testing::Test {
 protected:
  Collections() { StageManager::isSelected = false; }

  static void SetRange(const char* prefix, int lastId) {
    for (int id = 1; id <= lastId; ++id) Flag(prefix, id).Set();
  }
  static Flag Owned(int entry) { return {Const::ITEM_, Const::ItemDicToName.at(entry)}; }

  AlbumContent& CellOf(const std::string& name) { return game.Get(name).Require<AlbumContent>(); }
  bool IsReleased(const std::string& cell) { return CellOf(cell).AlbumStatus().Get() == AlbumState::Released; }
  Text& TextOf(std::string_view name) { return game.Get(name).Require<Text>(); }
  int Page() { return game.Get("Scroll View").Require<SnapScrollRect>().hIndex; }
  // Takes an offset, while Drag takes an end point. The second of waiting gives the view time to
  // settle before the next swipe.
  void Swipe(Vec2 from, Vec2 by) {
    game.Drag(from, from + by);
    game.Wait(1);
  }

  TestGame game;
};

TEST_F(Collections, EachHintBelongsToItsGameOverAndFitsThePanel) {
  // The position is the hint number and the value is the cell number, so cellGO8 shows hint 2. The
  // list is not ascending (45 stands at position 5), and sorting it would pair hints with the
  // wrong cells.
  const std::vector gameOvers{5,  7,  8,  9,  10, 45, 13, 14, 15, 16, 17, 20, 21,
                              22, 42, 23, 25, 27, 28, 30, 33, 34, 36, 37, 40};
  for (int hint = 0; hint < std::ssize(gameOvers); ++hint) Flag("ALBUM_HINT_VIEW_GO", hint).Set();
  game.Open("album");
  for (int id = 1; id <= 45; ++id) {
    SCOPED_TRACE(id);
    // A cell that is not listed makes find return the end, so hint becomes 25, the size of the
    // list, and hasHint is false.
    const auto hint = std::ranges::find(gameOvers, id) - gameOvers.begin();
    const bool hasHint = hint < std::ssize(gameOvers);
    game.Get("hintPanel").Hide();
    CellOf("cellGO" + std::to_string(id)).OnTapAlbum();
    ASSERT_EQ(game.Get("textHintContent").IsActive(), hasHint);
    if (!hasHint) continue;
    EXPECT_EQ(TextOf("textHintStageNo").text, "ステージ" + std::to_string(Const::AlbumHintStageNo.at(hint)));
    EXPECT_EQ(TextOf("textHintContent").text, AlbumManager::getHintContent(static_cast<int>(hint)));
    EXPECT_TRUE(TextOf("textHintContent").FitsRect());
  }
}

// The third reward needs all the SHOWED_CL_ and SHOWED_GO_ flags, the fourth also the SP1 and SP2
// flags. SHOWED_ED is not set beforehand, and its case shows that neither reward waits for it.
// That case stays last because releasing the fourth stores SP4_ALBUM_RELEASED, which the loop does
// not delete.
TEST_F(Collections, TheAlbumsRewardsWaitForTheVeryLastPicture) {
  SetRange(Const::SHOWED_CL_, 29);
  SetRange(Const::SHOWED_GO_, 45);
  for (const char* key : {Const::SP1_ALBUM_RELEASED, Const::SP2_ALBUM_RELEASED}) Flag(key).Set();
  const struct {
    const char* missing;
    bool releasesThird;
    bool releasesFourth;
  } cases[] = {{"SHOWED_CL_1", false, false},       {"SHOWED_CL_29", false, false},      {"SHOWED_GO_45", false, false},
               {"SP1_ALBUM_RELEASED", true, false}, {"SP2_ALBUM_RELEASED", true, false}, {"SHOWED_ED", true, true}};
  for (const auto& [missing, releasesThird, releasesFourth] : cases) {
    SCOPED_TRACE(missing);
    Flag(missing).Delete();
    game.Open("album");
    EXPECT_EQ(IsReleased("cellSP2"), releasesThird);
    EXPECT_EQ(IsReleased("cellSP3"), releasesFourth);
    EXPECT_EQ(Flag(Const::SP4_ALBUM_RELEASED).IsSet(), releasesFourth);
    Flag(missing).Set();
  }
}

TEST_F(Collections, ThePhotoWaitsForEveryOtherEntryAndEveryTextFits) {
  for (int entry = 0; entry < kPhoto - 1; ++entry) Owned(entry).Set();
  game.Open("items");
  EXPECT_FALSE(game.Get("entry71").IsShown());

  Owned(kPhoto - 1).Set();
  game.Open("items");
  EXPECT_TRUE(game.Get("entry71").IsShown());
  // The item count is kept apart from the entry flags: it stays 0 with 71 entries owned.
  EXPECT_EQ(ItemManager::getItemCount(), 0);
  for (int entry = 0; entry <= kPhoto; ++entry) {
    SCOPED_TRACE(entry);
    game.Get("entry" + std::to_string(entry)).tap();
    EXPECT_EQ(game.Get("itemPopupImage").Require<Image>().picture.Name(), Const::ItemDicToName.at(entry));
    EXPECT_TRUE(TextOf("itemName").FitsRect());
    EXPECT_TRUE(TextOf("itemDetail").FitsRect());
  }
}

// The fraction is dropped, not rounded: 5 of 32 is 15.6 and shows 15%, 31 of 32 is 96.9 and shows
// 96%. Counts outside 0 to 32 are held at 0% and 100%.
TEST_F(Collections, TheRateIsCutToWholePercentsOfThirtyTwoItems) {
  const std::pair<int, const char*> cases[] = {{-3, "0%"},  {1, "3%"},    {5, "15%"},
                                               {31, "96%"}, {32, "100%"}, {40, "100%"}};
  for (const auto& [count, label] : cases) {
    ItemManager::setItemCount(count);
    game.Open("items");
    EXPECT_EQ(TextOf("itemRatio").text, label);
    EXPECT_TRUE(TextOf("itemRatio").FitsRect());
  }
}

TEST_F(Collections, TheCollectionViewHasTwelvePagesOfSlots) {
  const Vec2 onView{320, 1016};
  const Vec2 left{-200, 0};
  game.Open("debug");
  // Pages run from 0 to 11, so the twelfth swipe has nowhere to go and stays on 11.
  for (int swipes = 1; swipes <= 12; ++swipes) {
    Swipe(onView, left);
    EXPECT_EQ(Page(), std::min(swipes, 11));
  }
  Swipe({320, 660}, {200, 0});
  EXPECT_EQ(Page(), 10);

  const auto opacities = [slot = &game.Get("collectSlot11")] {
    return std::vector{slot->Child("collectImage")->Require<Image>().color.a,
                       slot->Child("noImage")->Require<Image>().color.a};
  };
  game.Tap("btnCollect11");
  EXPECT_THAT(opacities(), ElementsAre(1, 0));
  game.Tap("btnEmpty11");
  EXPECT_THAT(opacities(), ElementsAre(0, 1));

  // Without the flag this swipe would turn to page 11. The flag is cleared afterwards because it
  // outlives the test.
  StageManager::isSelected = true;
  Swipe(onView, left);
  EXPECT_EQ(Page(), 10);
  StageManager::isSelected = false;
}

}  // namespace
}  // namespace nocturo

/*
 * Walks through the splash, title, stage selection and in-stage menus as a player would, with
 * taps, drags and waits. Progress is written as flags before a scene opens, and the results are
 * read from visible objects, sounds, opened links and the active scene. StageNumber and isSelected
 * are static, so they carry over from one scene to the next and the fixture resets them before
 * each test. Two tests bring their own XML scenes instead of the game's.
 */
#include <gmock/gmock.h>

#include "core/data/flag.h"
#include "core/flow/hint_manager.h"
#include "core/flow/stage_manager.h"
#include "core/paging/snap_scroll_rect.h"
#include "engine/ui/widgets.h"
#include "screens/title/title_manager.h"
#include "support/test_game.h"
#include "text/const.h"

namespace nocturo {
namespace {

using testing::ElementsAre;
using Names = std::vector<std::string>;

// The game's own scenes, just after a launch.
class Menus : public testing::Test {
 protected:
  Menus() {
    StageManager::StageNumber = 1;
    StageManager::isSelected = false;
  }

  // Forgets all progress first.
  void OpenSelectWith(const Names& flags, int clearedStages = 0) {
    // Only stored progress is wiped. StageNumber keeps its value, so a caller that depends on the
    // opening page sets it first.
    Prefs().DeleteAll();
    for (const std::string& key : flags) Flag(key).Set();
    for (int stage = 1; stage <= clearedStages; ++stage) Flag(Const::CLEARED_SCENE_, stage).Set();
    game.Open("select");
  }
  SnapScrollRect& Pages() { return game.Get("Scroll View").Require<SnapScrollRect>(); }
  bool IsShown(std::string_view name) { return game.Get(name).IsShown(); }

  TestGame game;
};

TEST_F(Menus, TheSplashFadesOverTheTitleAndNeverComesBack) {
  game.Open("boot");
  // The reference is used after the title has loaded, which works because the splash canvas
  // survives the scene change.
  const CanvasGroup& panel = game.Get("SplashPanel").Require<CanvasGroup>();
  EXPECT_NEAR(panel.alpha, 0, 0.03);
  game.Wait(1.5);
  EXPECT_NEAR(panel.alpha, 1, 0.03);
  EXPECT_EQ(ActiveSceneName(), "title");
  // 2.7 seconds after the start the panel is still fading out at 0.3, and by 2.95 seconds the
  // canvas is hidden.
  game.Wait(1.2);
  EXPECT_NEAR(panel.alpha, 0.3, 0.03);
  EXPECT_TRUE(IsShown("CanvasSplash"));
  game.Wait(0.25);
  EXPECT_FALSE(IsShown("CanvasSplash"));
  game.Open("select");
  EXPECT_FALSE(IsShown("CanvasSplash"));
}

TEST_F(Menus, TheTitleFixesTheLanguageSilencesTheLogAndStartsOnce) {
  Localization().currentLanguage = "English";
  game.Open("title");
  EXPECT_EQ(Localization().currentLanguage, "Chinese (Simplified)");
  Log("chatter");
  EXPECT_FALSE(game.log.Has("chatter"));

  game.Tap("btnStart");
  game.Wait(0.3);
  // The second tap must neither sound nor restart the delay. The select scene is due 0.5 seconds
  // after the first tap, and a restarted delay would still show the title then.
  game.Tap("btnStart");
  EXPECT_THAT(game.TakeSounds(), ElementsAre("s_OK"));
  EXPECT_EQ(ActiveSceneName(), "title");
  game.Wait(0.2);
  EXPECT_EQ(ActiveSceneName(), "select");
}

TEST_F(Menus, TheHintResetEndsAtStage24) {
  game.Open("title");
  for (const int stage : {1, 24, 25}) Flag(HintManager::getKeyString(stage, 3)).Set();
  FindComponent<TitleManager>()->OnTapHintReset();
  // Only stage 25 keeps its level 3 hint, as the reset covers the stages up to 24.
  for (const int stage : {1, 24, 25}) EXPECT_EQ(HintManager::isShowedHint(stage, 3), stage == 25);
}

TEST_F(Menus, EveryHintFitsTheHintPanel) {
  game.Open("stage2");
  for (int stage = 1; stage <= Const::STAGE_SP; ++stage) {
    StageManager::StageNumber = stage;
    int level = 0;
    for (const char* row : {"hintText1", "hintText2", "answerText"}) {
      // The level is raised before the call, so the three rows get levels 1, 2 and 3. The call
      // comes before the text is read because it fills the row.
      FindComponent<HintManager>()->setViewedHint(stage, ++level);
      Text& hint = game.Get(row).Require<Text>();
      EXPECT_EQ(hint.text, HintManager::getHintMsg(stage, level));
      EXPECT_TRUE(hint.FitsRect()) << hint.text;
    }
  }
}

TEST_F(Menus, EachWindowOpensAfterTheStageBeforeItAndStartsItsOwn) {
  for (int stage = 1; stage <= Const::STAGE_SP; ++stage) {
    SCOPED_TRACE(stage);
    // The last round's tap left StageNumber on another stage. With 1 put back, the opening page
    // has to come from the cleared stages: with ten cleared, window11 must be within reach though
    // StageNumber says 1.
    StageManager::StageNumber = 1;
    OpenSelectWith({}, stage - 1);
    for (int other = 1; other <= Const::STAGE_SP; ++other) {
      const Object& window = game.Get("window" + std::to_string(other));
      EXPECT_EQ(window.IsShown(), other <= stage);
      // The child image marks a cleared stage, so the newest open window does not have it yet.
      EXPECT_EQ(window.Child("Image")->IsActive(), other < stage);
    }
    // The tap reaches the window only if the screen has opened on its page.
    game.Tap("window" + std::to_string(stage));
    EXPECT_TRUE(StageManager::isSelected);
    EXPECT_EQ(StageManager::StageNumber, stage);
  }
}

// Ten stages share a page: 10 is on page 0 and 11 on page 1. Stage 31 would fall on page 3 by that
// count but stays on page 2, the last one.
TEST_F(Menus, AFinishedGameOpensOnThePageLastPlayed) {
  for (const auto& [stage, page] : {std::pair{1, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {31, 2}}) {
    StageManager::StageNumber = stage;
    OpenSelectWith({Const::SHOWED_ED}, 30);
    EXPECT_EQ(Pages().hIndex, page) << stage;
    EXPECT_EQ(Pages().smoothness, 10);
  }
}

// A badge needs an owned or shown flag without its matching view flag. Entry 70 raises no item
// badge while 71 does, and SHOWED_CL_0 raises no album badge. Special pictures are numbered from 1
// in the release flag but from 0 in the view flag, so SP1 pairs with SP0.
TEST_F(Menus, BadgesMarkWhatHasNotBeenOpened) {
  const auto owned = [](int index) { return Const::ITEM_ + Const::ItemDicToName.at(index); };
  struct Case {
    Names flags;
    bool item, album;
  };
  for (const Case& c : {
           Case{{"SHOWED_CL_0"}, false, false},
           Case{{owned(0)}, true, false},
           Case{{owned(0), "ITEM_VIEW_0", owned(70)}, false, false},
           Case{{owned(71)}, true, false},
           Case{{"SHOWED_CL_29"}, false, true},
           Case{{"SHOWED_GO_45"}, false, true},
           Case{{"SP4_ALBUM_RELEASED"}, false, true},
           Case{{"SHOWED_CL_1", "ALBUM_VIEW_CL1", "SHOWED_GO_2", "ALBUM_VIEW_GO2"}, false, false},
           Case{{"SP1_ALBUM_RELEASED", "ALBUM_VIEW_SP0"}, false, false},
       }) {
    OpenSelectWith(c.flags);
    EXPECT_EQ(IsShown("newItem"), c.item) << c.flags.front();
    EXPECT_EQ(IsShown("newAlbum"), c.album) << c.flags.front();
  }
}

TEST_F(Menus, OneSwipeTurnsOnePageWhereverItStarts) {
  OpenSelectWith({});
  struct Case {
    Vec2 from, by;
    int page;
  };
  // Each case starts on the page where the one before ended, so their order matters. The first and
  // the fifth push against the two ends and stay there, and the third is mostly vertical and turns
  // nothing.
  for (const Case& c : {
           Case{{100, 500}, {300, 0}, 0}, Case{{600, 500}, {-500, 0}, 1}, Case{{400, 200}, {-200, 400}, 1},
           Case{{400, 500}, {-55, 0}, 2},                                   // too short for the view itself
           Case{{600, 500}, {-300, 0}, 2}, Case{{100, 1080}, {300, 0}, 1},  // below the view
       }) {
    game.Drag(c.from, c.from + c.by);
    game.Wait(1);
    EXPECT_EQ(Pages().hIndex, c.page);
    // A page is 640 wide and the content moves left, so page 2 rests at -1280.
    EXPECT_NEAR(Pages().content->position.x, -640.0 * c.page, 0.1);
  }
}

TEST_F(Menus, SwipesAreIgnoredUnderThePanelsAndWhileAStageStarts) {
  for (const Names& taps : {Names{"btnHelp"}, Names{"btnHelp", "howtoButton"}, Names{"window1"}}) {
    OpenSelectWith({});
    for (const std::string& name : taps) game.Tap(name);
    // The second argument is an end point, so this swipe goes 400 to the left and would turn to
    // page 1 if it were not ignored.
    game.Drag({600, 100}, {200, 100});
    EXPECT_EQ(Pages().hIndex, 0) << taps.back();
  }
}

// Each panel is opened twice before its links are tapped. Handlers added anew at every opening
// would open a link twice, so the seven link taps must give exactly seven addresses, in the order
// of the taps.
TEST_F(Menus, EachLinkOpensOnceHoweverOftenItsPanelWasOpened) {
  OpenSelectWith({});
  for (const char* name :
       {"btnHelp", "btnHelpClose", "btnHelp", "inquiryButton", "twitterButton", "btnHelpGames", "btnHelpClose",
        "btnConfig", "btnConfigClose", "btnConfig", "infoButton", "btnConfigGames", "logoButton", "bossButton"}) {
    game.Tap(name);
    game.Wait(0.3);
  }
  EXPECT_THAT(game.host.openedUrls, ElementsAre("https://www.example.com/contact", "https://social.example.net/nocturo",
                                                "https://www.example.com/", "https://www.example.com/games/nocturo3",
                                                "https://www.example.com/", "https://social.example.net/nocturo",
                                                "https://social.example.net/nocturo_boss"));
}

// The view starts on page 1 and reports it to both indicators, so dot1 and led1 are lit before any
// tap. Both use the same grey for the other pages. The colours are read right after the tap with
// no wait, so the indicators must change when the page is chosen, not when the scrolling ends.
TEST_F(Menus, PageButtonsTurnTheViewAndTheDotsFollow) {
  game.OpenXml(R"(<scene>
    <object>
      <Clip rect="0 0 640 800"/>
      <SnapScrollRect hIndex="1" onValueChanged="white/PageNation.onPageScrolled green/PageNationGreen.onPageScrolled"/>
      <object name="content"/>
    </object>
    <object name="white"><PageNation pages="dot*"/>
      <repeat count="3" from="0"><object name="dot$i" picture="ui_dot"/></repeat></object>
    <object name="green"><PageNationGreen pages="led*"/>
      <repeat count="3" from="0"><object name="led$i" picture="ui_dot"/></repeat></object>
    <prefab use="page-arrow" name="last" to="2" at="320 900"/>
  </scene>)");
  const auto colorOf = [&](const char* dot) { return game.Get(dot).Require<Image>().color; };
  const Color green{120.0f / 255, 1, 0, 1};
  const Color grey{66.0f / 255, 66.0f / 255, 66.0f / 255, 141.0f / 255};
  EXPECT_EQ(colorOf("dot1"), kWhite);
  EXPECT_EQ(colorOf("led1"), green);

  game.Tap("last");
  EXPECT_THAT(game.TakeSounds(), ElementsAre("s_OK"));
  EXPECT_EQ(colorOf("dot2"), kWhite);
  EXPECT_EQ(colorOf("led2"), green);
  EXPECT_EQ(colorOf("dot1"), grey);
  EXPECT_EQ(colorOf("led1"), grey);
}

TEST_F(Menus, TheSimpleMenuClosesRetriesAndLeaves) {
  // The file replaces the stage2 scene and has to be added before the scene is opened. Retry then
  // loads this same small scene again.
  game.AddFile("scenes/stage2.xml", R"(<scene>
    <prefab use="stage-frame"><page/></prefab>
    <object name="simple">
      <MenuManager menuPanel="simple" btnRetry="retry" btnOther="other" btnClose="close"/>
      <object name="retry" rect="0 0 99 99" at="0 200" button="true"/>
      <object name="other" rect="0 0 99 99" at="200 200" button="true"/>
      <object name="close" rect="0 0 99 99" at="400 200" button="true"/>
    </object>
  </scene>)");
  StageManager::StageNumber = 2;
  game.Open("stage2");
  game.Tap("close");
  EXPECT_FALSE(IsShown("simple"));

  // The close button has hidden the panel, so the scene is opened again to reach the retry button.
  game.Open("stage2");
  game.Tap("retry");
  EXPECT_FALSE(IsShown("simple"));
  game.Wait(0.3);
  // Retry hides the panel at once, and it is the reloaded scene that shows it again.
  EXPECT_TRUE(IsShown("simple")) << "the stage starts afresh";

  game.Tap("other");
  EXPECT_FALSE(StageManager::isSelected);
  game.Wait(0.6);
  EXPECT_EQ(ActiveSceneName(), "select");
}

}  // namespace
}  // namespace nocturo

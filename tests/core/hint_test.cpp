/*
 * Buys hints one after another and checks what the hint panel then shows, sounds and stores. The
 * constructor opens the panel and each test asks for levels through showHintMovie, with adverts
 * either removed, so that a video counts at once, or made to fail. Hints open in order, level 3 is
 * the answer, and an answer once bought opens again without a video.
 */
#include "core/flow/hint_manager.h"
#include "core_fixture.h"
#include "services/adverts/game_ad_manager.h"

namespace nocturo {

namespace {

class Hints : public CoreTest {
 protected:
  Hints() {
    OpenObjects(R"(
      <HintManager btnHints="button*" hintHeadTexts="head*" hintTexts="row*" btnHintClose="close"
                   HintOnImage="first" hintBG="first" answerBG="second" hintOffImages_zh="second third"
                   hintOffImages="fourth fourth" hintOffImages_ko="fourth fourth" hintOffImages_en="fourth fourth"/>
      <object name="hintPanel" picture="first" alpha="0">
        <object name="hintObjRoot">
          <repeat count="2" from="1">
            <object name="button$i" picture="fourth"/><object name="head$i" text="!"/><object name="row$i" text="!"/>
          </repeat>
        </object>
        <object name="answerHeader" text="!"/><object name="answerText" text="!"/>
        <object name="close" at="500 100" picture="first" button="true"/>
      </object>)");
    Panel().ShowPanel();
    // Drops the sounds of opening, so that the tests see only their own.
    game.TakeSounds();
  }

  static HintManager& Panel() { return The<HintManager>(); }
  // With adverts removed, every video counts as watched at once.
  static void LetVideosSucceed() { GameAdManager::Instance().SetAdRemove(true); }
};

TEST_F(Hints, UnlockOnlyInOrder) {
  LetVideosSucceed();
  Panel().showHintMovie(2);
  Panel().showHintMovie(3);
  EXPECT_EQ(game.TakeSounds(), Names{});
  EXPECT_FALSE(IsShown("row1"));

  Panel().showHintMovie(1);
  // The repeat adds nothing: one s_OK is expected for both calls.
  Panel().showHintMovie(1);
  EXPECT_EQ(game.TakeSounds(), Names{"s_OK"});
  EXPECT_EQ(Prefs().GetInt("HINT_SHOWED_STAGE_1_1"), 1);
  EXPECT_EQ(TextOf("row1"), "赶快寻找钥匙吧。");
  // third is the second picture of hintOffImages_zh; the other lists hold fourth, so the Chinese
  // list was used.
  EXPECT_EQ((Names{PictureOf("button1"), PictureOf("button2")}), (Names{"first", "third"}));
  EXPECT_TRUE(IsShown("row1") && !IsShown("row2"));
}

TEST_F(Hints, StayLockedWithoutAVideo) {
  game.host.plugins.adverts.isFailing = true;
  Panel().showHintMovie(1);
  game.Wait(10);
  EXPECT_TRUE(game.log.Has("Show video ad"));
  EXPECT_FALSE(HintManager::isShowedHint(1, 1));
}

TEST_F(Hints, TheAnswerOpensWhenBoughtAndAfterwardsForFree) {
  LetVideosSucceed();
  for (const int level : {1, 2, 3}) Panel().showHintMovie(level);
  EXPECT_EQ(TextOf("answerText"), "挪开文件并获得钥匙吧。");
  EXPECT_EQ(PictureOf("hintPanel"), "second");
  EXPECT_FALSE(IsShown("hintObjRoot"));

  game.Tap("close");
  EXPECT_FALSE(game.Get("hintPanel").Require<CanvasGroup>().blocksRaycasts);
  Panel().ShowPanel();
  EXPECT_TRUE(game.Get("row2").IsActive() && !IsShown("answerText"));

  // Adverts are back, so a video that counts at once can no longer explain the answer opening
  // below.
  GameAdManager::Instance().SetAdRemove(false);
  Panel().showHintMovie(3);
  EXPECT_TRUE(IsShown("answerText"));
}

}  // namespace

}  // namespace nocturo

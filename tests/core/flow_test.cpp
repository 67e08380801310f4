/*
 * Plays the ways from one scene to the next: title cards, black overlays, the clear panel and the
 * game-over buttons. A test opens a stage, calls the handler that a button would, then steps until
 * the scene is replaced and compares things such as the elapsed time, the new scene's name, the
 * stored keys and the sounds. Tests with a table of cases open a fresh scene for each, but Prefs
 * and the static stage state carry over within a test, so the cases set what they depend on.
 */
#include "core/flow/clear_manager.h"
#include "core/flow/game_over_manager.h"
#include "core/flow/scene_fader.h"
#include "core/flow/screen_fader.h"
#include "core/flow/stage_manager.h"
#include "core/items/masked_window.h"
#include "core_fixture.h"

namespace nocturo {

namespace {

// SecondsUntilLoad counts whole frames, so times are compared with this much slack, in seconds.
constexpr double kFewFrames = 0.06;
constexpr auto kInterstitialRequest = "GameAdManager is not init";
// The overlay starts hidden and white, so that finding it shown and black proves the fader did
// both.
constexpr auto kOverlay = R"(<SceneFader fadetarget="black"/><object name="black" fill="#ffffff" shown="false"/>)";

using StageFlow = CoreTest;

TEST_F(StageFlow, TheTitleCardWaitsForTheStartSoundAndIgnoresASecondTap) {
  OpenStage();
  The<StageManager>().onTapStage(2);
  The<StageManager>().onTapStage(20);
  EXPECT_EQ(game.TakeSounds(), Names{"s_StageStart"});
  // The fixture's sounds last 1 s, so the 0.75 s here and the 0.25 s below make up the start
  // sound's length.
  game.Wait(0.75);
  EXPECT_EQ(TextOf("sceneText"), "关卡2");
  EXPECT_NEAR(game.Get("card").Require<CanvasGroup>().alpha, 0.5, 0.1);
  EXPECT_NEAR(SecondsUntilLoad(), 0.25, kFewFrames);
  EXPECT_EQ(ActiveSceneName(), "stage2");
  EXPECT_EQ(StageManager::StageNumber, 2);
}

TEST_F(StageFlow, WithSoundOffTheTitleCardTakesAFixedTime) {
  Prefs().SetInt("SOUND_CONFIG", 1);
  OpenStage();
  The<StageManager>().onTapStage(2);
  EXPECT_NEAR(SecondsUntilLoad(), 5.5, kFewFrames);
}

TEST_F(StageFlow, OnlyTheSpecialEntryOpensStage30InRetryMode) {
  OpenStage();
  The<StageManager>().onTapSp();
  EXPECT_FALSE(StageManager::isSelected) << "the ending has not been seen";

  Prefs().SetInt("SHOWED_ED", 1);
  The<StageManager>().onTapSp();
  game.Step();
  EXPECT_EQ(ActiveSceneName(), "stage30");
  EXPECT_EQ(Prefs().GetInt("retry_st30"), 1);

  OpenStage("<StageManager/>");
  The<StageManager>().onTapStage(30);
  // The special entry left a 1 here, so choosing stage 30 the ordinary way has to reset it.
  EXPECT_EQ(Prefs().GetInt("retry_st30"), 0);
}

TEST_F(StageFlow, SlowCardsLeadToTheirScenes) {
  const struct {
    void (ScreenFader::*start)();
    std::string scene;
    bool showsCaption;
    Names sounds;
  } cases[]{
      {&ScreenFader::StartFadeSP, "stage31", false, {"s_StageStart"}},
      {&ScreenFader::StartFadeSP_b, "stage31b", true, {}},
      {&ScreenFader::StartFadeSP_c, "stage31c", false, {}},
      {&ScreenFader::StartFadeST30b, "stage30b", true, {}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.scene);
    OpenStage();
    // Hidden first, so that a caption seen later was shown by the card.
    game.Get("sceneText").Hide();
    (The<ScreenFader>().*expected.start)();
    // Together with the 0.5 s below, each card takes 5 s, although the only sound lasts 1 s.
    game.Wait(4.5);
    EXPECT_EQ(IsShown("sceneText"), expected.showsCaption);
    EXPECT_NEAR(SecondsUntilLoad(), 0.5, kFewFrames);
    EXPECT_EQ(ActiveSceneName(), expected.scene);
    EXPECT_EQ(game.TakeSounds(), expected.sounds);
  }
}

TEST_F(StageFlow, OverlaysFadeFromBlackAndBackIntoAScene) {
  OpenObjects(kOverlay);
  const Image& black = game.Get("black").Require<Image>();
  The<SceneFader>().FadeIn(black.Owner(), 1, true);
  EXPECT_EQ(black.color, kBlack);
  game.Wait(0.5);
  EXPECT_NEAR(black.color.a, 0.5, 0.05);
  game.Wait(0.6);
  EXPECT_FALSE(IsShown("black"));

  The<SceneFader>().FadeOutToScene("stage20", 2, false);
  EXPECT_TRUE(IsShown("black"));
  EXPECT_NEAR(SecondsUntilLoad(), 2, kFewFrames);
  EXPECT_EQ(ActiveSceneName(), "stage20");
}

TEST_F(StageFlow, OverlaysThatStayEndBlackOrClear) {
  const struct {
    std::string name;
    std::function<void(SceneFader&)> fade;
    std::vector<float> alphas;  // at 0.5, 1.5 and 2.5 s
  } cases[]{
      {"FadeIn", [](SceneFader& fader) { fader.FadeIn(fader.fadetarget, 2, false); }, {0.75, 0.25, 0}},
      {"FadeOut", [](SceneFader& fader) { fader.FadeOut(fader.fadetarget, 2); }, {0.25, 0.75, 1}},
      {"FadeOutCutIn", [](SceneFader& fader) { fader.FadeOutCutIn(2); }, {0.25, 0.75, 0}},
      {"FadeOutIn", [](SceneFader& fader) { fader.FadeOutIn(); }, {0.5, 0.5, 0}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.name);
    OpenObjects(kOverlay);
    expected.fade(The<SceneFader>());
    // A FadeIn over 2 s stands at 1 - 0.5/2 = 0.75, then 0.25, then 0. FadeOutCutIn climbs to 0.75
    // and is then cut straight to clear.
    for (const float alpha : expected.alphas) {
      game.Wait(0.5);
      EXPECT_NEAR(game.Get("black").Require<Image>().color.a, alpha, 0.05);
      game.Wait(0.5);
    }
    // Even a clear overlay stays shown here, unlike the one in the test above, whose FadeIn got
    // true as its last argument.
    EXPECT_TRUE(IsShown("black"));
  }
}

TEST_F(StageFlow, ACaptionShowsOnTheBlackForThreeSecondsBeforeTheLoad) {
  OpenObjects(std::string(kOverlay) + R"(<object name="caption" text="!" color="#ffffff00"/>)");
  const Text& caption = game.Get("caption").Require<Text>();
  The<SceneFader>().FadeOutWithText(caption.Owner(), "stage20", 9);
  // The fade to black comes first: the caption is still clear at 1.9 s, opaque by 2.3 s, and only
  // then do the three seconds run.
  game.Wait(1.9);
  EXPECT_EQ(caption.color.a, 0);
  game.Wait(0.4);
  EXPECT_EQ(caption.color, kWhite);
  EXPECT_NEAR(SecondsUntilLoad(), 3, kFewFrames);
  EXPECT_EQ(ActiveSceneName(), "stage20");
}

using Clears = CoreTest;

TEST_F(Clears, ShowThePanelAndRecordStagePictureAndGrants) {
  OpenStage();
  // The frame does not mark clearPanel as hidden, so opening the stage has to hide it.
  EXPECT_FALSE(IsShown("clearPanel"));
  The<ClearManager>().doClear(4, 5);
  EXPECT_TRUE(IsShown("clearPanel"));
  EXPECT_EQ(PictureOf("clearImage"), "clear_04");
  EXPECT_EQ(game.Get("header").scale, (Vec2{1, 1.5f}));
  EXPECT_EQ(game.TakeSounds(), (Names{"s_cl_c", "s_hiyoko"}));
  // Stage and picture are recorded apart: 5 is the stage, 4 the picture, and the middle key is the
  // item granted.
  EXPECT_EQ(StoredKeys(), (Names{"CLEARED_SCENE_5", "ITEM_OWN_m41_hiyoko", "SHOWED_CL_4"}));
  EXPECT_TRUE(game.log.Has("Show Banner ad"));
}

TEST_F(Clears, NextLeadsToTheFollowingStageExceptAfter25) {
  for (const auto& [stage, next] : {std::pair{1, 2}, {24, 25}, {25, 31}}) {
    OpenStage();
    StageManager::StageNumber = stage;
    // The flag is set as after choosing a stage, and OnTapNext has to lead on all the same.
    StageManager::isSelected = true;
    The<ClearManager>().doClear(1, stage);
    The<ClearManager>().OnTapNext();
    EXPECT_TRUE(The<MaskedWindow>().IsBlocking()) << "the open door could be tapped for a second clear";
    SecondsUntilLoad();
    EXPECT_EQ(ActiveSceneName(), StageManager::SceneOf(next));
    EXPECT_EQ(StageManager::StageNumber, next);
  }
}

TEST_F(Clears, Stage30LeadsOnByItselfAndOffersNoOtherWayTheFirstTime) {
  for (const bool isSpecialCleared : {false, true}) {
    OpenStage();
    StageManager::StageNumber = 30;
    // The plain case runs first, before clearStage has been called for stage 31.
    if (isSpecialCleared) StageManager::clearStage(31, 0);
    The<ClearManager>().doClear(25, 30);
    EXPECT_EQ(IsShown("ButtonOther"), isSpecialCleared);
    EXPECT_NEAR(SecondsUntilLoad(), 7, kFewFrames);
    EXPECT_EQ(ActiveSceneName(), "stage31");
  }
}

using GameOvers = CoreTest;

TEST_F(GameOvers, RecordThePictureUnlessDelayed) {
  OpenStage();
  GameOverManager& manager = The<GameOverManager>();
  manager.Start(manager.doGameOver(5, 0.1f));
  game.Wait(0.2);
  EXPECT_EQ(PictureOf("gameOverImage"), "gameover_05");
  manager.doGameOver(42);
  EXPECT_EQ(game.TakeSounds(), (Names{"s_go_c", "s_pon"}));
  // Only the undelayed call leaves keys: 42 is there with its item, and 5 is not, though its
  // picture was shown.
  EXPECT_EQ(StoredKeys(), (Names{"ITEM_OWN_m138_quetzal", "SHOWED_GO_42"}));
}

TEST_F(GameOvers, RetryRestartsTheStageThatTheSceneBelongsTo) {
  const struct {
    std::string from;
    int battleFlag;
    std::string to;
  } cases[]{
      {"stage2", 0, "stage2"},         {"stage20c", 0, "stage20"}, {"stage30b", 0, "stage30"},
      {"stage31b", 1, "stage31"},      {"stage31c", 0, "stage31"}, {"stage31c", 1, "stage31battle"},
      {"stage31battle", 0, "stage31"},
  };
  for (const auto& retry : cases) {
    // The scene's name decides, not StageNumber: at the first case that is still 1, yet the retry
    // goes to stage2. The battle flag sends stage31c on to the battle but leaves stage31b going to
    // stage31.
    OpenStage("", retry.from);
    Prefs().SetInt("retry_sp_battle", retry.battleFlag);
    The<GameOverManager>().OnTapRetryStage();
    EXPECT_LT(SecondsUntilLoad(), 0.5);
    EXPECT_EQ(ActiveSceneName(), retry.to) << "from " << retry.from;
  }
}

TEST_F(GameOvers, EachButtonLeadsToItsSceneAndMostAreCounted) {
  const struct {
    void (GameOverManager::*tap)();
    int stage;
    std::string scene;
    int stageAfter;
    int counted;
  } cases[]{
      {&GameOverManager::OnTapOK, 2, "select", 2, 1},
      {&GameOverManager::OnTapOtherStage, 2, "select", 3, 1},
      {&GameOverManager::OnTapOtherStageSP, 30, "select", 30, 1},
      {&GameOverManager::OnTapOtherStageSP, 31, "stage31", 31, 0},
      {&GameOverManager::OnTapReprySP, 31, "stage31battle", 31, 0},
      {&GameOverManager::OnTapRetryST30, 30, "stage30", 30, 0},
      {&GameOverManager::OnTapRetryStageFromMenu, 20, "stage20", 20, 1},
  };
  for (const auto& button : cases) {
    OpenStage();
    StageManager::StageNumber = button.stage;
    // The count is static, so each case starts from 0 to see its own tap alone.
    GameOverManager::InterAdCount = 0;
    (The<GameOverManager>().*button.tap)();
    SecondsUntilLoad();
    EXPECT_EQ(ActiveSceneName(), button.scene);
    EXPECT_EQ(StageManager::StageNumber, button.stageAfter) << button.scene;
    EXPECT_EQ(GameOverManager::InterAdCount, button.counted) << button.scene;
  }
}

TEST_F(GameOvers, OnlyTheFirstWayOutIsTaken) {
  OpenStage();
  The<GameOverManager>().OnTapOtherStage();
  The<GameOverManager>().OnTapOtherStage();
  The<GameOverManager>().OnTapRetryStage();
  SecondsUntilLoad();
  EXPECT_EQ(ActiveSceneName(), "select");
  // One step on from the fixture's 1; a second accepted tap would have made it 3.
  EXPECT_EQ(StageManager::StageNumber, 2);
}

TEST_F(GameOvers, EveryFifthCountedTapAsksForAnInterstitial) {
  OpenStage();
  for (int tap = 1; tap <= 10; ++tap) {
    The<GameOverManager>().OnTapRetryStage();
    // Integer division: 0 for taps 1 to 4, 1 from the fifth, 2 at the tenth.
    EXPECT_EQ(game.log.Count(kInterstitialRequest), tap / 5);
    // A scene accepts one way out, so the next tap counts only after the reload.
    SecondsUntilLoad();
  }
}

}  // namespace

}  // namespace nocturo

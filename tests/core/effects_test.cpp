/*
 * Runs picture animations, letter-by-letter text and damage numbers against the game's clock and
 * checks what shows at chosen moments. The animation tests start the routine on a separate object,
 * then sample the picture every tenth of a second, so an expected list reads as a timeline. The
 * other effects are checked partway and again once they are over.
 */
#include "core/effects/damage_action.h"
#include "core/effects/sprite_animation.h"
#include "core/effects/text_fader.h"
#include "core_fixture.h"

namespace nocturo {

namespace {

class Effects : public CoreTest {
 protected:
  // Another component runs the animation, as a stage does.
  RoutineHandle Animate(const std::string& fields) {
    OpenObjects(R"(<ActionManager/><object name="blast" picture="fourth"><SpriteAnimation )" + fields + "/></object>");
    return game.Get("ActionManager").Components().front()->Start(The<SpriteAnimation>().StartAnimation());
  }

  Names PicturesEveryTenth(int count) {
    Names pictures;
    for (int tenth = 0; tenth < count; ++tenth) {
      game.Wait(0.1);
      pictures.push_back(PictureOf("blast"));
    }
    return pictures;
  }
};

TEST_F(Effects, AOneShotShowsEachFrameAfterItsWaitAndCanDestroyItsObject) {
  Animate(R"(clip="first second third" intervals="0.2 0.2 0.1" destroyOnFinished="true")");
  // With waits of 0.2, 0.2 and 0.1 s, first appears at 0.2 and second at 0.4. The end is due at
  // 0.5, which is when the object has to be gone.
  EXPECT_EQ(PicturesEveryTenth(4), (Names{"fourth", "first", "first", "second"}));
  game.Wait(0.1);
  EXPECT_EQ(Find("blast"), nullptr);
}

TEST_F(Effects, ALoopWrapsAtItsLastFrameAndEndsWithItsObject) {
  const RoutineHandle run = Animate(R"(clip="first second third" intervals="0.1 0.1 0.1" isLoop="true")");
  // The sample at 0.3 s is already back at first, so a loop of three frames repeats every 0.2 s
  // and third is never caught.
  EXPECT_EQ(PicturesEveryTenth(5), (Names{"first", "second", "first", "second", "first"}));
  game.Get("blast").Destroy();
  game.Wait(0.2);
  // ActionManager runs the routine and is still there, so it is the loss of the animated object
  // that ends it.
  EXPECT_FALSE(run.IsRunning());
}

TEST_F(Effects, ALoopOfOneFrameStaysOnItAndImpossibleListsAreErrors) {
  Animate(R"(clip="first" intervals="0.1" isLoop="true")");
  EXPECT_EQ(PicturesEveryTenth(3), Names(3, "first"));
  EXPECT_THROW(Animate(R"(clip="first second" intervals="0.1")"), ContentError);
  EXPECT_THROW(Animate(R"(isLoop="true")"), ContentError);
}

TEST_F(Effects, TextFadesInLetterByLetterAndSkipsSpaces) {
  OpenObjects(R"(<object name="line" text="关 卡1"><TextFader/></object>)");
  Text& text = The<Text>();
  game.Step(8);
  const TextMesh halfway = text.BuildMesh();
  // Four characters, counting the space, make 16 entries when done, so 12 is three characters, the
  // last of them half faded in.
  ASSERT_EQ(halfway.size(), 12u);
  EXPECT_EQ(halfway.front().color.a, 1);
  EXPECT_NEAR(halfway.back().color.a, 0.5, 0.01);

  game.Step(9);
  EXPECT_FALSE(The<TextFader>().IsEnabled());
  EXPECT_EQ(text.BuildMesh().size(), 16u);
}

TEST_F(Effects, ADamageNumberRisesAndVanishes) {
  for (const auto& [damage, color] : {std::pair{83, Color{1, 0, 0, 1}}, {0, kBlack}}) {
    OpenObjects(R"(<object name="number" at="0 500" text="!" alpha="0"><DamageAction/></object>)");
    The<DamageAction>().Start(The<DamageAction>().damage(damage));
    game.Wait(0.26);
    EXPECT_EQ(TextOf("number"), std::to_string(damage));
    EXPECT_EQ(The<Text>().color, color);
    EXPECT_NEAR(game.Get("number").position.y, 425, 10);
    game.Wait(0.3);
    EXPECT_EQ(Find("number"), nullptr);
  }
}

}  // namespace

}  // namespace nocturo

#include "engine/ui/widgets.h"
#include "probe.h"

namespace nocturo {
namespace {

using testing::ElementsAre;
using UiTest = EngineTest;

TEST_F(UiTest, LinesBreakBetweenWordsAndNeverBeforeAFullStop) {
  const auto lines = [](const char* text, float width) {
    std::vector<std::string> result;
    for (const auto& character : TypefaceOf({}).Lay({text, {}, 20, width}).characters) {
      result.resize(character.line + 1);
      result.back() += EncodeUtf8({&character.code, 1});
    }
    return result;
  };
  EXPECT_THAT(lines("Find the key.\nGo", 100), ElementsAre("Find the ", "key.\n", "Go"));
  EXPECT_THAT(lines("寻找钥匙吧。", 101), ElementsAre("寻找钥匙", "吧。"));
  EXPECT_THAT(lines("WWW", 1), ElementsAre("W", "W", "W"));
}

TEST_F(UiTest, ATypewriterPrintsByTheCharacterAndCanBeSkipped) {
  Open(R"xml(<object name="line" text=""><Probe/>
    <Typewriter printDelay="0.1" onCharacter="Probe.Note(key)" onComplete="Probe.Note(done)"/></object>)xml");
  Text& text = game.Get("line").Require<Text>();
  Typewriter& typewriter = game.Get("line").Require<Typewriter>();
  typewriter.TypeText("寻找钥匙吧");
  game.Wait(0.15);
  EXPECT_EQ(text.BuildMesh().size(), 2 * 4);
  typewriter.Skip();
  game.Wait(1);
  EXPECT_EQ(text.BuildMesh().size(), 5 * 4);
  EXPECT_FALSE(typewriter.IsSkippable());
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("line.key", "line.key", "line.done"));
}

TEST_F(UiTest, AnInputFieldEditsWholeCharactersUpToItsLimit) {
  Open(R"(<object name="field"><InputField characterLimit="3"/><object name="textView" text=""/></object>)");
  game.engine.TypeText(
      "\ba钥\b\xff"
      "匙cd");
  EXPECT_EQ(game.Get("field").Require<InputField>().text, "a\uFFFD匙");
}

TEST_F(UiTest, AStillSceneGivesEqualFramesAndLoadsNothingOffScreen) {
  Open(R"(<object name="near" picture="m01_door1" at="300 500"/><object picture="m02_door2" at="1300 500"/>
    <object text="key" at="300 600"/>)");
  const DrawList first = game.engine.BuildFrame();
  EXPECT_EQ(first.quads.size(), 1 + 3);
  game.Step();
  EXPECT_EQ(game.engine.BuildFrame(), first);
  game.Get("near").position.x += 1;
  EXPECT_NE(game.engine.BuildFrame(), first);
}

}  // namespace
}  // namespace nocturo

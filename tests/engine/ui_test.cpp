/*
 * Checks text layout, fallback glyphs, the typewriter, typed input and the steadiness of drawn
 * frames. The font tests question the default typeface directly, while the others open a small
 * scene and look at the components or the draw list after input or steps. Characters are counted
 * as whole characters and not as bytes, which is why many samples are Chinese.
 */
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
      // The list grows when the line number does, so the characters gather by line. Spaces and
      // line breaks stay at the end of the line they close.
      result.resize(character.line + 1);
      result.back() += EncodeUtf8({&character.code, 1});
    }
    return result;
  };
  EXPECT_THAT(lines("Find the key.\nGo", 100), ElementsAre("Find the ", "key.\n", "Go"));
  // Five characters would fit, but the full stop would then open the next line, so the one before
  // it moves down too.
  EXPECT_THAT(lines("寻找钥匙吧。", 101), ElementsAre("寻找钥匙", "吧。"));
  // A character wider than the line still gets a line to itself.
  EXPECT_THAT(lines("WWW", 1), ElementsAre("W", "W", "W"));
}

// Folder names bring characters that the game's font was not cut for.
TEST_F(UiTest, ACharacterThatTheFontLacksComesFromAFallbackFaceAtTheSameSizeAndBaseline) {
  Typeface& typeface = TypefaceOf({});
  // Has asks the font alone, Covers also its fallbacks. If the font had these characters, the test
  // would prove nothing about falling back.
  ASSERT_FALSE(typeface.Has(U'伟') || typeface.Has(U'ö') || typeface.Has(U'П'));
  for (const char32_t code : DecodeUtf8("张伟的文档/存档 Jösé Пётр/save\xff")) {
    SCOPED_TRACE(EncodeUtf8({&code, 1}));
    EXPECT_TRUE(typeface.Covers(code));
    if (code != U' ') {
      EXPECT_NE(typeface.GetGlyph(code, 30, 0).texture, kNoTexture);
    }
  }

  // An "ö" from the fallback face is the font's own "o" with dots above.
  const Typeface::Glyph& own = typeface.GetGlyph(U'o', 40, 0);
  const Typeface::Glyph& fallback = typeface.GetGlyph(U'ö', 40, 0);
  EXPECT_EQ(fallback.box.x, own.box.x);
  EXPECT_EQ(fallback.box.width, own.box.width);
  // The lower edges agree, so both stand on the same baseline; y grows downwards, so the dots give
  // the fallback a smaller y.
  EXPECT_EQ(fallback.box.y + fallback.box.height, own.box.y + own.box.height);
  EXPECT_LT(fallback.box.y, own.box.y);
  // Measured alike, so that a line breaks where it would if the font had them all.
  const auto advances = [&](const char* text) {
    std::vector<float> result;
    for (const auto& character : typeface.Lay({text, {}, 30, 100}).characters) result.push_back(character.advance);
    return result;
  };
  EXPECT_EQ(advances("oö"), (std::vector<float>{advances("o")[0], advances("o")[0]}));
  EXPECT_EQ(advances("张伟的文档"), advances("张张的文档"));

  // With no face that has it, the font's own box for a missing glyph holds its place.
  EXPECT_FALSE(typeface.Covers(U'\U0010FFFD'));
  EXPECT_NE(typeface.GetGlyph(U'\U0010FFFD', 30, 0).texture, kNoTexture);
  EXPECT_GT(advances("\U0010FFFD")[0], 0);
}

TEST_F(UiTest, ATypewriterPrintsByTheCharacterAndCanBeSkipped) {
  Open(R"xml(<object name="line" text=""><Probe/>
    <Typewriter printDelay="0.1" onCharacter="Probe.Note(key)" onComplete="Probe.Note(done)"/></object>)xml");
  Text& text = game.Get("line").Require<Text>();
  Typewriter& typewriter = game.Get("line").Require<Typewriter>();
  typewriter.TypeText("寻找钥匙吧");
  game.Wait(0.15);
  // The first character comes at once and the second after 0.1 seconds. Each takes four corners in
  // the mesh.
  EXPECT_EQ(text.BuildMesh().size(), 2 * 4);
  typewriter.Skip();
  game.Wait(1);
  EXPECT_EQ(text.BuildMesh().size(), 5 * 4);
  EXPECT_FALSE(typewriter.IsSkippable());
  // Skipping shows the other three characters without a call for each, but still reports
  // completion, once.
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("line.key", "line.key", "line.done"));
}

TEST_F(UiTest, AnInputFieldEditsWholeCharactersUpToItsLimit) {
  Open(R"(<object name="field"><InputField characterLimit="3"/><object name="textView" text=""/></object>)");
  // The first backspace meets an empty field and does nothing; the second takes away the whole of
  // 钥, not one of its bytes. The broken byte becomes a replacement character, and with 匙 the limit
  // of three is reached, so c and d are dropped.
  game.engine.TypeText(
      "\ba钥\b\xff"
      "匙cd");
  EXPECT_EQ(game.Get("field").Require<InputField>().text, "a\uFFFD匙");
}

TEST_F(UiTest, AStillSceneGivesEqualFramesAndLoadsNothingOffScreen) {
  Open(R"(<object name="near" picture="m01_door1" at="300 500"/><object picture="m02_door2" at="1300 500"/>
    <object text="key" at="300 600"/>)");
  const DrawList first = game.engine.BuildFrame();
  // One quad for the near picture and three for the letters of the text; the picture at 1300 lies
  // off screen and adds none.
  EXPECT_EQ(first.quads.size(), 1 + 3);
  game.Step();
  EXPECT_EQ(game.engine.BuildFrame(), first);
  // The position is written directly, and the next frame has to notice it unaided.
  game.Get("near").position.x += 1;
  EXPECT_NE(game.engine.BuildFrame(), first);
}

}  // namespace
}  // namespace nocturo

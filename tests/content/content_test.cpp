/*
 * Runs the content checks over the real content, which must pass, and then over a scene with two
 * planted faults, which must be reported by file and line.
 */
#include <gmock/gmock.h>

#include "check/content_check.h"
#include "support/test_game.h"

namespace nocturo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Content, NothingIsBrokenOrMissing) {
  const TestGame game;
  EXPECT_THAT(CheckAllContent(), IsEmpty());
}

TEST(Content, TheCheckNamesFileAndLine) {
  TestGame game;
  game.AddFile("scenes/stage1.xml", "<scene>\n<object text='\u0E01'/>\n<object picture='m00'/></scene>");
  EXPECT_THAT(CheckScenes(), ElementsAre("scenes/stage1.xml:3: unknown picture \"m00\""));
  EXPECT_THAT(CheckCharacters(), ElementsAre("scenes/stage1.xml:2: the font lacks \"\u0E01\""));
}

}  // namespace
}  // namespace nocturo

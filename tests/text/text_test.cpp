/*
 * Checks how text rows are parsed, which language a reader ends up with, and how store links are
 * built. The table tests parse strings directly, while the others hold a TestGame and go through
 * static accessors such as Const::Texts(). Localization() hands out state that outlasts a
 * statement, so these tests set the language before each group of checks.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"
#include "text/const.h"
#include "text/game_consts.h"
#include "text/localize_util.h"

namespace nocturo {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

TEST(TextTable, ReadsRowsAndKnowsWhichAreMissing) {
  // Covers mixed line ends, a comment, a blank line and an equals sign without spaces. Only the
  // first equals sign splits a row, and the escaped \n becomes a line break.
  const TextTable table(Language::English, "# Stage 31\r\n\r\nHintDic.31_3 = Tap!\\n1 = 1\r\nItemName.71=Photo");
  EXPECT_EQ(table.HintDic["31_3"], "Tap!\n1 = 1");
  EXPECT_EQ(table.ItemName[71], "Photo");
  EXPECT_THAT(table.MissingRows(),
              AllOf(Contains("ItemName.70"), Contains("howtoMsg1_EN"), Not(Contains("ItemName.71"))));
  // A missing row does not stop the table from being made; it throws when it is read.
  EXPECT_THAT([&] { table.msg_review1.Get(); }, ThrowsMessage<ContentError>(HasSubstr("msg_review1")));
  EXPECT_THROW(table.HintDic["32_1"], ContentError);
}

TEST(TextTable, AFaultyLineIsAnErrorWithFileAndLine) {
  for (const std::string line : {"ItemName.0 = again", "ItemName.72 = one too many", "ItemName.1", "ItemName.1 ="}) {
    EXPECT_THAT([&] { TextTable(Language::Korean, "ItemName.0 = first\n\n" + line); },
                ThrowsMessage<ContentError>(HasSubstr("text/ko.txt:3")));
  }
}

TEST(TextTable, EachLanguageClassReadsItsOwnFile) {
  const TestGame game;
  EXPECT_EQ(Const::Texts().ItemName[0], "コピー機");
  EXPECT_EQ(Const_En::Texts().ItemName[0], "Photocopier");
  EXPECT_EQ(Const_Kr::Texts().ItemName[0], "복사기");
  EXPECT_EQ(Const_Tw::Texts().ItemName[0], "影印機");
  EXPECT_EQ(Const_Cn::Texts().ItemName[0], "复印机");
}

TEST(LocalizeUtil, OnlyReadersThatTryEnglishOrKoreanFirstLeaveSimplifiedChinese) {
  const TestGame game;
  const std::pair<const char*, Language> cases[]{
      {"English", Language::English},
      {"Korean", Language::Korean},
      {"Japanese", Language::ChineseCH},
      {"Chinese (Traditional)", Language::ChineseCH},
  };
  for (const auto& [current, story] : cases) {
    Localization().currentLanguage = current;
    EXPECT_EQ(LocalizeUtil::Choose(kStoryOrder), story) << current;
    // These orders give the Simplified Chinese word even when the current language is English or
    // Korean, unlike the story order above.
    for (const auto& order : {kPanelOrder, kStageNumberOrder, kShareOrder})
      EXPECT_EQ(LocalizeUtil::StageWord(order), "关卡");
  }
  // With no languages listed, a current language of "English" is not enough to count as English.
  Localization() = {.languages = {}, .currentLanguage = "English"};
  EXPECT_FALSE(LocalizeUtil::Ensure().isEnglish());
}

TEST(LocalizeUtil, TheFirstOneOutlivesScenesAndLaterOnesAreIgnored) {
  TestGame game;
  game.OpenXml(R"(<scene><LocalizeUtil font_zh="font"/></scene>)");
  // This component sets no font, so the name below can only come from the first scene.
  game.OpenXml("<scene><LocalizeUtil/></scene>");
  EXPECT_EQ(LocalizeUtil::Ensure().getFontMplusBold().name, "font");
}

TEST(GameConsts, StoreLinksFollowThePlatform) {
  TestGame game;
  // Added after the engine was made, so the settings have to be read later than that. The iOS link
  // joins both values: "store:" and "12" give "store:/app/id12".
  game.AddFile("settings/StoreSettings.xml",
               R"(<StoreSettings iosAppId="12" iosStore="store:" publisherSite="site"/>)");
  const std::pair<Platform, std::string> cases[]{
      {Platform::Android, "market://details?id=" + game.host.PackageName()},
      {Platform::Ios, "store:/app/id12"},
      {Platform::Other, "site"},
  };
  for (const auto& [platform, link] : cases) {
    game.host.platform = platform;
    EXPECT_EQ(GameConsts::GAME_INFO_URL(), link);
  }
}

}  // namespace

}  // namespace nocturo

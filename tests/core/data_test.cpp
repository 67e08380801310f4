/*
 * Checks that picture lookups refuse names and numbers outside their catalogue, and that dialogue
 * lines come from the list of the language in force.
 */
#include "core/data/image_data.h"
#include "core/data/msg_data.h"
#include "core_fixture.h"
#include "text/localize_util.h"

namespace nocturo {

namespace {

using DataAssets = CoreTest;

TEST_F(DataAssets, APictureThatIsNotInItsCatalogueIsAnError) {
  const Asset<ImageData> images;
  EXPECT_EQ(images->GetCharaSprite("a03_player4").Name(), "a03_player4");
  EXPECT_EQ(images->GetObjectSprite("count1").Name(), "count1");
  EXPECT_THROW(images->GetObjectSprite("c02_boss2"), ContentError);

  const Asset<ClearImageData> outcomes;
  EXPECT_EQ(outcomes->GetClearSprite(29).Name(), "clear_29");
  EXPECT_EQ(outcomes->GetGameOverSprite(45).Name(), "gameover_45");
  // The fixture's table does have a clear_30, so the refusal comes from the catalogue's own limit
  // and not from a missing picture.
  for (const int id : {0, 30}) EXPECT_THROW(outcomes->GetClearSprite(id), ContentError);
}

TEST_F(DataAssets, DialogueFollowsTheCurrentLanguage) {
  game.AddFile("settings/MsgData.xml", R"(<MsgData ListMsgCn="你好 再见" ListMsgEn="Hello Bye" rightBtnTextEn="No"/>)");
  const Asset<MsgData> lines;
  EXPECT_EQ(lines->GetMsg(1), "再见");
  // The same loaded asset has to answer differently at once, so the language must be looked up at
  // each call.
  Localization().currentLanguage = LocalizeUtil::LANG_EN;
  EXPECT_EQ(lines->GetMsg(1), "Bye");
  EXPECT_EQ(lines->GetRightBtnMsg(0), "No");
  EXPECT_THROW(lines->GetLeftBtnMsg(0), ContentError);
}

}  // namespace

}  // namespace nocturo

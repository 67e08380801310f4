/*
 * Shares clears, the screen and pictures, then checks the text on the clipboard and the files left
 * in the save folder. Sharing a clear with a picture takes about a second of game time, so those
 * tests wait before they look, while a share to the messaging app is there at once. The texts and
 * pictures are also checked by themselves for each language listed.
 */
#include "core/flow/clear_manager.h"
#include "core/flow/stage_manager.h"
#include "services/sharing/native_share.h"
#include "services/sharing/share_texts.h"
#include "services/sharing/social_manager.h"
#include "services_game.h"

namespace nocturo {
namespace {

using Sharing = ServicesTest;
using testing::HasSubstr;
using testing::Not;

const std::string kStoreLine = "https://store.example.com/android/nocturo3\n";

TEST_F(Sharing, AClearIsSharedWithItsPictureAfterASecond) {
  Launch();
  SocialManager::Instance()->shareTwitterAtClear(7);
  game.Wait(0.9);
  EXPECT_EQ(game.host.clipboard, "");
  game.Wait(0.2);
  EXPECT_EQ(game.host.clipboard, "应用『诺塔里 3』\n关卡7 逃跑成功！\n" + kStoreLine);
  // Compared byte for byte; inside EXPECT_TRUE a mismatch does not print both pictures.
  EXPECT_TRUE(game.host.storage.Read("CL.png").value() == game.host.storage.ReadContent("pictures/sns_cn.png"));

  SocialManager::Instance()->shareLineAtClear(31);
  // No wait is needed here, and stage 31 appears as the SP stage instead of by its number.
  EXPECT_EQ(game.host.clipboard, "应用『诺塔里 3』\nSP关卡 逃跑成功！\n" + kStoreLine);
}

TEST_F(Sharing, TheClearPanelsButtonsShareTheStageJustCleared) {
  Launch();
  StageManager::StageNumber = 9;
  game.Open("stage9");
  FindComponent<ClearManager>()->doClear(28, 9);
  game.Wait(1);

  game.Tap("btnClShareLine");
  // Takes the text and empties the clipboard, so that the second share cannot pass on what the
  // first one left.
  EXPECT_THAT(std::exchange(game.host.clipboard, ""), HasSubstr("关卡9 "));
  EXPECT_FALSE(game.host.storage.Read("CL.png")) << "a message carries no picture";
  // The message share leaves an alert open, which is closed before the next button is tapped.
  game.Tap("btnAlertOk");

  game.Tap("btnClShareTwitter");
  game.Wait(1.1);
  EXPECT_THAT(game.host.clipboard, HasSubstr("关卡9 "));
  EXPECT_TRUE(game.host.storage.Read("CL.png"));
}

TEST_F(Sharing, EveryLanguageHasItsNumberAndPicture) {
  using enum Language;
  for (const Language language : {Japanese, English, Korean, ChineseTW, ChineseCH}) {
    EXPECT_THAT(ShareMessage(language, ShareChannel::Dialog, 27), HasSubstr("27"));
    EXPECT_TRUE(Content().FindPicture(SharePictureName(language)));
  }
  EXPECT_THAT(ShareMessage(Japanese, ShareChannel::Dialog, 1), HasSubstr("#noktari"));
  EXPECT_THAT(ShareMessage(Japanese, ShareChannel::MessagingApp, 1), Not(HasSubstr("#noktari")));
}

TEST_F(Sharing, APictureThatCannotBeWrittenIsNotShared) {
  Launch();
  // A folder that is not empty stands where the picture should go, so no file can take its name.
  std::filesystem::create_directories(game.saveFolder.Path() / "CL.png" / "in the way");
  SocialManager::Instance()->shareTwitterAtClear(1);
  game.Wait(2);
  EXPECT_EQ(game.host.clipboard, "");
  EXPECT_TRUE(game.log.Has("could not be written"));
}

TEST_F(Sharing, TheScreenOrAPictureIsSharedAsAJpegFile) {
  Launch();
  const auto sharedWidth = [this] {
    // Each share writes to the same file. The three widths differ in source, 640 for the screen
    // and 3 for the last picture, which shows that the file was replaced.
    game.Wait(0.3);
    const std::string bytes = game.host.storage.Read("datas/screencapture.jpg").value();
    // FF D8 is how a JPEG file starts.
    EXPECT_TRUE(bytes.starts_with("\xFF\xD8"));
    return game.host.renderer.Decode(bytes, 1 << 22).value().width;
  };
  OrvaneNativeShare::Instance().ShareScreenShot("", "look", "https://example.com");
  EXPECT_EQ(sharedWidth(), 640);
  EXPECT_EQ(game.host.clipboard, "look https://example.com");

  const Picture picture("sns_us");
  OrvaneNativeShare::Instance().ShareTexture("title", "look", "", picture);
  EXPECT_EQ(sharedWidth(), picture.ReadPixels().width);
  const Picture downloaded(Bitmap{3, 1, std::vector<std::uint8_t>(12, 255)});
  OrvaneNativeShare::Instance().ShareTexture("", "", "", downloaded);
  EXPECT_EQ(sharedWidth(), 3);
  // Three shares were made, but the folder is created for the first one alone.
  EXPECT_EQ(game.log.Count("create temp screenshot directory"), 1);
}

}  // namespace
}  // namespace nocturo

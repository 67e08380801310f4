/*
 * Checks the utility classes, from calls that the desktop answers through its bridge to helpers
 * that need no game at all. Tests of the first kind use the fixture, whose game opens an empty
 * scene and lets a test change the platform, remove the bridge or pose as the editor. The digest,
 * encryption, JSON and lock tests stand alone.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/ui/text.h"
#include "kit/utils/framework_utils.h"
#include "kit/utils/list_ext.h"
#include "kit/utils/ov_core_utils.h"
#include "kit/utils/read_write_lock.h"
#include "support/saved_preferences.h"
#include "support/test_game.h"

namespace nocturo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

class UtilsTest : public testing::Test {
 protected:
  UtilsTest() { game.OpenXml("<scene/>"); }
  Text& AlertMessage() { return game.Get("alertMessage").Require<Text>(); }

  TestGame game;
};

TEST_F(UtilsTest, TheDesktopAnswersForTheUtilityClass) {
  game.AddFile("settings/assets/conf.json", "{}");
  // This file lies outside the assets folder, so the empty answer to "../secret" below means that
  // the path was refused, not that nothing was found.
  game.AddFile("settings/assets/../secret", "secret");
  EXPECT_EQ(OVCoreUtils::ReadTextFileFromAssets("conf.json"), "{}");
  EXPECT_EQ(OVCoreUtils::ReadTextFileFromAssets("missing.json"), "");
  EXPECT_EQ(OVCoreUtils::ReadTextFileFromAssets("../secret"), "");
  EXPECT_EQ(OVCoreUtils::EncodeBase64("foob"), "Zm9vYg==");
  EXPECT_EQ(OVCoreUtils::DecodeBase64("Zm9vYg=="), "foob");
  EXPECT_EQ(OVCoreUtils::GetAppName(), "Nocturo 3");
  EXPECT_THAT(OVCoreUtils::GetAppVersion(), MatchesRegex("[0-9.]+"));
  EXPECT_FALSE(OVCoreUtils::IsAppOnDevice("com.example.other"));

  const std::string id = OVCoreUtils::GetDeviceCRC();
  EXPECT_THAT(id, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(OVCoreUtils::GetDeviceCRC(), id);

  OVCoreUtils::ExecApplicationQuit();
  // Quitting is only requested, so the test itself goes on.
  EXPECT_TRUE(game.engine.IsQuitRequested());
}

TEST_F(UtilsTest, WithoutABridgeCallsFallBackOrFail) {
  // Without a bridge, queries give a placeholder or an empty string and an alert is dropped
  // quietly, but sharing and quitting throw, so their callers must be ready for that.
  game.host.hasBridge = false;
  EXPECT_EQ(OVCoreUtils::GetDeviceCRC(), "unknown");
  EXPECT_EQ(OVCoreUtils::GetAppVersion(), "unknown");
  EXPECT_EQ(OVCoreUtils::EncodeBase64("a"), "");
  EXPECT_NO_THROW(OVCoreUtils::ShowAlertDialog("title", "text"));
  EXPECT_THROW(OVCoreUtils::SocialShare("", "", "", ""), BridgeError);
  EXPECT_THROW(OVCoreUtils::ExecApplicationQuit(), BridgeError);
}

TEST_F(UtilsTest, AnAlertCoversEvenTheNextSceneUntilItIsAnswered) {
  OVCoreUtils::ShowAlertDialog("网络错误", "请稍后重试");
  // The door fills the screen and takes taps, so a tap that gets past the alert would be counted.
  game.OpenXml(R"(<scene><object name="door" rect="0 0 640 1136" hit="true"/></scene>)");
  int taps = 0;
  game.Get("door").tap.Add([&] { ++taps; });
  EXPECT_EQ(AlertMessage().text, "请稍后重试");

  game.Tap(Vec2{20, 20});
  game.Tap("btnAlertOk");
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(Find("alert"), nullptr);

  // In the editor the alert goes to the log instead of the screen.
  game.host.isEditor = true;
  OVCoreUtils::ShowAlertDialog("title", "text");
  EXPECT_EQ(Find("alert"), nullptr);
  EXPECT_TRUE(game.log.Has("[title]text"));
}

TEST_F(UtilsTest, SharingCopiesTheTextAndSaysWhereThePictureIs) {
  const std::string picture = "/home/a_player_with_a_long_name/.local/share/nocturo/datas/screencapture.jpg";
  OVCoreUtils::SocialShare("", "desc", "url", picture);
  EXPECT_EQ(game.host.clipboard, "desc url");
  EXPECT_THAT(AlertMessage().text, HasSubstr(picture));
  // The long path has to fit while the message still contains it unbroken, so it may not be
  // shortened.
  EXPECT_TRUE(AlertMessage().FitsRect());
  OVCoreUtils::SocialShare("title", "desc", "url", picture);
  EXPECT_EQ(game.host.clipboard, "【title】\ndesc url");
}

TEST_F(UtilsTest, ARepeatedNoticeShowsOnceAndAsItWasGiven) {
  for (int tap = 0; tap < 2; ++tap) {
    // The byte \xff is never valid in UTF-8, yet the notice must keep it as it is.
    OVCoreUtils::SocialShare("", "desc", "url", "/media/Иван\xff/CL.png");
    game.Step();
  }
  EXPECT_THAT(AlertMessage().text, testing::EndsWith("\n/media/Иван\xff/CL.png"));
  // One tap has to be enough: had the second notice been stacked on the first, an alert would
  // remain.
  game.Tap("btnAlertOk");
  EXPECT_EQ(Find("alert"), nullptr);
}

TEST_F(UtilsTest, TheUserIdIsMadeOnceAndKept) {
  const std::string id = FrameworkUtils::GetRandomUserId();
  // After the prefix come 32 hex digits (12 + 1 + 3 + 1 + 15), a version 4 UUID without its
  // dashes, where the 4 marks the version and [89ab] the variant.
  EXPECT_THAT(id, MatchesRegex("android[0-9a-f]{12}4[0-9a-f]{3}[89ab][0-9a-f]{15}"));
  EXPECT_EQ(SavedPreferences(game.host.storage).GetString("player-uuid"), id);
  game.host.platform = Platform::Ios;
  // The stored id wins over the platform, so the prefix stays "android".
  EXPECT_EQ(FrameworkUtils::GetRandomUserId(), id);
}

TEST_F(UtilsTest, PopsEveryElementOnce) {
  std::vector list{1, 2, 2, 3};
  std::vector<int> popped;
  while (!list.empty()) popped.push_back(ListExt::PopRandomElement(list));
  // The order is random, so only the contents are compared; the two equal elements must both come
  // out.
  EXPECT_THAT(popped, testing::UnorderedElementsAre(1, 2, 2, 3));
  EXPECT_THROW(ListExt::PopRandomElement(list), IndexOutOfRangeError);
}

TEST(Digest, MatchesThePublishedValues) {
  EXPECT_EQ(OVCoreUtils::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
  // This digest begins with a zero, which the hex text must not drop.
  EXPECT_EQ(OVCoreUtils::GetMD5Hash("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST(Encrypter, RepeatsTheKeyAndConvertsText) {
  using Encrypter = OVCoreUtils::Encrypter;
  std::vector<std::uint8_t> bytes{1, 1, 1};
  const std::vector<std::uint8_t> key{1, 2};
  Encrypter::Encode(bytes, key);
  // Each byte is combined with the key by exclusive or, in place, and the key starts over when it
  // runs out: 1^1 = 0, 1^2 = 3, 1^1 = 0.
  EXPECT_THAT(bytes, ElementsAre(0, 3, 0));
  EXPECT_THROW(Encrypter::Decode(bytes, {}), ArgumentError);

  // Lengths 0 to 3 go through each amount of padding, and the last text has characters of several
  // bytes.
  for (const char* text : {"", "f", "fo", "foo", "逃跑"}) {
    EXPECT_EQ(Encrypter::Base64Decode(Encrypter::Base64Encode(text)), text);
  }
  EXPECT_EQ(Encrypter::Base64Encode(Encrypter::Encoding::Latin1, "é"), "6Q==");
  // The decoded byte 0xE9 alone is not valid UTF-8, so the input comes back unchanged instead of
  // an error.
  EXPECT_EQ(Encrypter::Base64Decode("6Q=="), "6Q==");
  // In turn: a wrong length, too much padding, data after padding, a foreign character, padding
  // alone, and dashes, which only the URL form of Base64 uses.
  for (const char* bad : {"Zm9", "Z===", "Zg==Zg==", "Zm9*", "=", "Zm9v----"}) {
    EXPECT_THROW(Encrypter::Base64Decode(bad), std::invalid_argument) << bad;
  }
}

struct Switch {
  // True by default, so that a missing member can be told from one that was read as false.
  bool on = true;
};
// The JSON library finds these two functions by argument-dependent lookup, so they must stay in
// the namespace of Switch.
void to_json(Json& json, const Switch& value) { json = {{"on", value.on}}; }
void from_json(const Json& json, Switch& value) { ReadMember(json, "on", value.on); }

TEST(JsonText, ReadsWhatIsThereAndWritesBothForms) {
  const auto read = FrameworkUtils::JsonDeserialize<Switch>;
  EXPECT_FALSE(read("\uFEFF{\"on\":false,\"other\":1}\uFEFF").value().on);
  EXPECT_TRUE(read("{}").value().on);
  // Valid JSON that does not fit the type gives an empty result, as does empty text; only
  // malformed JSON throws.
  for (const char* noSwitch : {"", "null", "[1]", "{\"on\":[]}"}) EXPECT_FALSE(read(noSwitch)) << noSwitch;
  EXPECT_THROW(read("{"), Json::parse_error);

  EXPECT_EQ(FrameworkUtils::JsonSerialize(Switch{}, false), "{\"on\":true}");
  EXPECT_EQ(FrameworkUtils::JsonSerialize(Switch{}, true), "{\n  \"on\": true\n}");
}

TEST(ReadWriteLock, AnUpgradeableReaderAdmitsReadersAndMayWrite) {
  using Locking = ReadWriteLockSlimExtend;
  ReaderWriterLock lock;
  const auto read = [&] { return Locking::PerformUsingReadLock(lock, [] { return 1; }); };
  // The exception has to release the lock on its way out, or the calls below would wait forever.
  EXPECT_THROW(Locking::PerformUsingWriteLock(lock, [] { throw NotSupportedError(); }), NotSupportedError);
  const int sum = Locking::PerformUsingUpgradeableReadLock(lock, [&] {
    // The reader runs on a thread of its own while this one holds the upgradeable lock; it adds 1
    // and the write adds 2.
    return std::async(std::launch::async, read).get() + Locking::PerformUsingWriteLock(lock, [] { return 2; });
  });
  EXPECT_EQ(sum, 3);
}

}  // namespace
}  // namespace nocturo

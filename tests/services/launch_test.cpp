/*
 * Boots the game with the launch prefab and checks what the services do in their first seconds:
 * the start counter, the alert for an unwritable save folder, focus logging and the analytics
 * tracker. Host flags and added files are put in place before the launch, so that it meets them.
 * Effects that come after a delay are reached by advancing game time with Wait(). Analytics() then
 * reads the recorded calls back from the analytics file.
 */
#include "host/app_lifecycle.h"
#include "kit/store/x_player_prefs.h"
#include "services/analytics/tracker_mgr.h"
#include "services_game.h"

namespace nocturo {
namespace {

using Launching = ServicesTest;

constexpr const char* kTrackerFile = "settings/assets/TapdbConf.json";

TEST(LaunchCount, RisesToAHundredAndAsksForARatingFromFourToSeven) {
  struct Case {
    int stored;
    bool isOnline;
    int counted;
    bool asksForRating;
  };
  // The values sit on the edges: 3 counts up to 4 and asks, 7 counts up to 8 and no longer asks,
  // and 100 stays at 100. The last case repeats 3 while offline, where nothing is counted, saved
  // or asked.
  for (const Case c : {Case{2, true, 3, false}, Case{3, true, 4, true}, Case{6, true, 7, true}, Case{7, true, 8, false},
                       Case{100, true, 100, false}, Case{3, false, 3, false}}) {
    SCOPED_TRACE(c.stored);
    TestGame game;
    game.host.plugins.http.reachability = c.isOnline;
    XPlayerPrefs::SetInt("APPSTART_TIMES", c.stored);
    game.OpenXml(R"(<scene><prefab use="launch"/></scene>)");
    // The count changes at about two seconds, so it is checked at 1.9 and again at 2.1.
    game.Wait(1.9);
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), c.stored);
    game.Wait(0.2);
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), c.counted);
    // SetInt above writes no file by itself. Online the launch saves even when the count stays at
    // 100; offline no save file appears.
    EXPECT_EQ(game.host.storage.Exists(XPlayerPrefs::SaveFileName), c.isOnline);
    EXPECT_EQ(game.log.Has("Show RateApp"), c.asksForRating);
  }
}

TEST_F(Launching, AsShippedItAsksNoServerAndLogsNoError) {
  Launch();
  game.Wait(3);
  EXPECT_FALSE(Find("OVWebviewInformation"));
  for (const CapturedLog::Line& line : game.log.lines) EXPECT_LT(line.level, LogLevel::Error) << line.text;
}

TEST_F(Launching, ASaveFolderThatCannotBeWrittenIsToldOnceInTheGamesAlert) {
  game.host.storage.writeError = std::errc::permission_denied;
  Launch();
  Prefs().SetInt("flag", 1);
  game.Wait(3);
  ASSERT_TRUE(Find("alert"));
  EXPECT_EQ(game.Get("alertTitle").Require<Text>().text, "无法保存进度");
  Text& message = game.Get("alertMessage").Require<Text>();
  EXPECT_THAT(message.text, testing::StartsWith("存档文件夹无法写入"));
  EXPECT_THAT(message.text, testing::EndsWith("\n" + game.host.storage.SaveFolder().string()));
  EXPECT_TRUE(message.FitsRect());
  EXPECT_FALSE(TapReachesRoom());

  game.Tap("btnAlertOk");
  // The storage still refuses writes, so this change fails as well and shows that a dismissed
  // alert does not come back.
  Prefs().SetInt("flag", 2);
  game.Wait(5);
  EXPECT_FALSE(Find("alert"));
  EXPECT_TRUE(TapReachesRoom());
}

TEST_F(Launching, ASecondCopyRepeatsNothing) {
  Launch();
  Launch();
  game.Wait(3);
  EXPECT_EQ(game.log.Count("GameAdManager init"), 1);
  EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 1);
}

TEST_F(Launching, OnlyTheSecondRefocusIsLogged) {
  Launch();
  game.engine.SetPaused(true);
  // Totals after each return of the focus: the first logs nothing, the second logs one line and
  // the third adds none.
  for (const int expected : {0, 1, 1}) {
    game.engine.SetFocused(false);
    game.engine.SetFocused(true);
    EXPECT_EQ(game.log.Count("OnGameRefocused"), expected);
  }
}

TEST_F(Launching, TheRatingComponentLogsLeavingAndReturning) {
  game.OpenXml(R"(<scene><prefab use="launch"/><OrvaneAppRate/></scene>)");
  LeaveApp(game.engine);
  EXPECT_TRUE(game.log.Has("OnApplicationFocus isPause:True isFocus:False"));
  EXPECT_EQ(game.log.Count("AppGoesToBackground"), 0);
  ReturnToApp(game.engine);
  // Despite its wording, this line is logged on the way back, twice for one return, and not on
  // leaving.
  EXPECT_EQ(game.log.Count("AppGoesToBackground"), 2);
}

TEST_F(Launching, TheTrackerStartsOnceWithPurchaseRecordsOff) {
  game.AddFile(kTrackerFile, R"({"TapDB_Tracker_AppID": "app", "TapDB_Tracker_ChannelID": "shop"})");
  Launch();
  ASSERT_EQ(Analytics("start").size(), 1u);
  EXPECT_EQ(Analytics("start")[0]["appId"], "app");
  EXPECT_THAT(Analytics("setUser").at(0)["id"].get<std::string>(), testing::MatchesRegex("android[0-9a-f]+"));
  EXPECT_EQ(Analytics("setServer").at(0)["name"], "shop");

  OrvaneTrackerTemplate& tracker = OrvaneTrackerMgr::Instance().GetPlugin();
  tracker.OnRecordPurchaseRequest({.price = 9});
  // Recording is off until this call, so the purchase at 9 leaves no trace and the one at 1.259 is
  // the single request found below.
  tracker.SetChargeRecordEnabled(true);
  tracker.OnRecordPurchaseRequest({.price = 1.259f});
  ASSERT_EQ(Analytics("chargeRequest").size(), 1u);
  // Amounts are in hundredths and cut off, not rounded: 1.259 becomes 125.
  EXPECT_EQ(Analytics("chargeRequest")[0]["amount"], 125);

  tracker.OnRecordPurchaseSuccess("paid", "drink");
  tracker.OnRecordPurchaseFail("refused", "drink");
  tracker.OnRecordPurchaseSuccessOnly({.price = 2});
  EXPECT_EQ(Analytics("chargeSuccess").at(0)["orderId"], "paid");
  EXPECT_EQ(Analytics("chargeFail").at(0)["reason"], "Fail");
  EXPECT_EQ(Analytics("chargeOnlySuccess").at(0)["amount"], 200);
}

TEST_F(Launching, AnUnreadableTrackerFileCountsAsMissing) {
  game.AddFile(kTrackerFile, "{TapDB_Tracker_ChannelID: }");
  Launch();
  EXPECT_TRUE(game.log.Has("Load QConfigFile... failed"));
  // A file that cannot be parsed does not stop the tracker; it starts with a null channel.
  EXPECT_TRUE(Analytics("start").at(0)["channel"].is_null());
  EXPECT_EQ(OrvaneTrackerMgr::Instance().GetChannelID(), std::nullopt);
}

TEST_F(Launching, TheEditorStartsNoTracker) {
  game.host.isEditor = true;
  Launch();
  EXPECT_TRUE(Analytics("start").empty());
  EXPECT_EQ(OrvaneTrackerMgr::Instance().GetChannelID(), "tavrel8");
}

TEST_F(Launching, TheAnalyticsFileStaysBoundedAndKeepsTheLatestCalls) {
  // The names alone come to 500,000 bytes. Both files must exist afterwards, as value() throws for
  // a missing one.
  for (int i = 0; i < 500; ++i) game.host.plugins.analytics.SendEvent(std::string(1000, 'x'), {{"n", i}});
  for (const char* name : {AnalyticsFile::kName, AnalyticsFile::kOlderName}) {
    EXPECT_LE(game.host.storage.Read(name).value().size(), AnalyticsFile::kMaxBytes);
  }
  // Analytics() reads the current file and not the older one, so the last call must be in the
  // current one.
  EXPECT_EQ(Analytics("event").back()["payload"]["n"], 499);
}

}  // namespace
}  // namespace nocturo

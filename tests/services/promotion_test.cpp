/*
 * Runs the promotion panel, its picture loader and the icon links against a real HTTPS server on
 * loopback. The fixture starts the server, has the game trust its certificate and points the
 * promotion address at it. A test then scripts replies with List() or Serve(), opens the panel
 * through the launch or OpenPanel(), and waits with Await() for what the network brings. Two
 * clocks are in play: replies arrive in real time, while the panel's own delays pass in game time
 * through Wait().
 */
#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "services/adverts/game_ad_manager.h"
#include "services/promotion/icon_link.h"
#include "services/promotion/simple_webview.h"
#include "services/promotion/tavrel_ad_adc.h"
#include "services_game.h"
#include "tls_server.h"

namespace nocturo {
namespace {

using namespace std::chrono_literals;
using Manner = TlsServer::Manner;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kList = "/ads/";

class Promotion : public ServicesTest {
 protected:
  Promotion() {
    game.host.plugins.http.trustedCertificates = certificate;
    game.AddFile("settings/ServiceSettings.xml",
                 fmt::format(R"(<s promotionBaseAddress="{}" linkOpenerClass="com.example.payment.PaymentModule"/>)",
                             server.Address()));
  }

  // The network runs on the wall clock, so game time stands still meanwhile.
  bool Await(const std::function<bool()>& isDone, std::chrono::milliseconds patience = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    Time().timeScale = 0;
    while (!isDone() && std::chrono::steady_clock::now() < deadline) {
      game.Step();
      // Leaves the server's threads time to run between two frames.
      std::this_thread::sleep_for(1ms);
    }
    Time().timeScale = 1;
    // Asked once more after the loop, so that a condition met by the last step counts even if the
    // deadline has passed.
    return isDone();
  }

  std::string Png(int width, int height) {
    // Four bytes a pixel, all 255, so a 4 x 4 picture takes 64 bytes before encoding.
    const Bitmap white{width, height, std::vector<std::uint8_t>(4u * width * height, 255)};
    return game.host.renderer.Encode(white, ImageFormat::Png);
  }

  // Lists a game for each link, all with a picture of 400 x 200.
  void List(const std::vector<std::string>& links) {
    // Starts as null and turns into an array at the first push_back, so a call without links would
    // send null and not an empty list.
    Json items;
    for (const std::string& link : links) items.push_back({{"Link", link}, {"Image", server.Address() + "/tile"}});
    server.Serve("/tile", {Png(400, 200)});
    // The rate is sent as a string on purpose of the format: "3" must be read as the number 3.
    server.Serve(kList, {Json{{"Items", items}, {"cfg_show_rate", "3"}}.dump()});
  }

  void OpenPanel() {
    game.host.plugins.http.reachability = false;  // keeps the launch from opening a panel of its own
    Launch();
    game.host.plugins.http.reachability = true;
    SimpleWebview::ShowWebviewInformation("game", "shop", Platform::Android, [this] { ++closings; });
  }

  bool AwaitTile(const std::string& link) {
    return Await([&] { return Find("[WebBtn]" + link) != nullptr; });
  }

  // Returns "picture" on success, otherwise the loader's error message, or an empty string if
  // neither callback came within 15 seconds.
  std::string FetchPicture(const std::string& url) {
    std::string outcome;
    TavrelAdAdc::HTTPFetchTexture(
        nullptr, url, [&](Ref<Object>, const Picture&) { outcome = "picture"; },
        [&](const std::string& message) { outcome = message; });
    Await([&] { return !outcome.empty(); }, 15s);
    return outcome;
  }

  // The order of these members matters. The path needs the game from the base class and the server
  // needs the path; both exist before the constructor body asks for the address. On the way out
  // the server stops before the game goes.
  std::filesystem::path certificate = game.saveFolder.Path() / "server.pem";
  TlsServer server{certificate};
  int closings = 0;
};

TEST_F(Promotion, TheLaunchTakesTheIntervalAndShowsThePanelUntilItsCountDownEnds) {
  game.AddFile("settings/assets/TapdbConf.json", R"({"TapDB_Tracker_ChannelID": "a b&c=店"})");
  List({"https://example.com/a"});
  EXPECT_EQ(GameAdManager::InstCounter(), 5);
  Launch();
  ASSERT_TRUE(Await([] { return GameAdManager::InstCounter() == 3; }));
  game.Wait(2);
  ASSERT_TRUE(AwaitTile("https://example.com/a"));
  const std::string query = "/ads/?p=android&b=" + game.host.PackageName() + "&f=json";
  // The list is asked for twice, the second time with v=2, and the picture once. The space, & and
  // = in the channel arrive percent-encoded, so they cannot split the query, and 店 becomes its
  // UTF-8 bytes E5 BA 97.
  EXPECT_THAT(server.Requests(),
              ElementsAre(query + "&c=a%20b%26c%3D%E5%BA%97", query + "&v=2&c=a%20b%26c%3D%E5%BA%97", "/tile"));
  EXPECT_EQ(game.Get("[WebBtn]https://example.com/a").Require<Image>().Box().Size(), (Vec2{800, 400}));
  EXPECT_EQ(game.Get("TitleText").Require<Text>().text, "游戏推荐");
  EXPECT_FALSE(TapReachesRoom({5, 5}));

  // The panel must outlive a change of scene: its count-down is read from the empty scene below.
  game.OpenXml("<scene/>");
  std::string counted;
  for (int second = 0; second < 6; ++second) {
    game.Wait(1);
    // One digit is added for each second of game time, so a skipped or repeated second would spoil
    // the string.
    counted += game.Get("CountDownText").Require<Text>().text;
  }
  EXPECT_EQ(counted, "543210");
  game.Wait(0.25);
  EXPECT_FALSE(Find("WebviewPanel"));
}

TEST_F(Promotion, TilesOpenAllowedLinksAtMostTwiceASecond) {
  List({"HTTPS://example.com/A", "file:///etc/passwd"});
  OpenPanel();
  ASSERT_TRUE(AwaitTile("HTTPS://example.com/A") && AwaitTile("file:///etc/passwd"));
  // Lets the panel come in first. A tap ignored for being early would prove nothing about the
  // link.
  game.Wait(0.6);
  game.Tap("[WebBtn]file:///etc/passwd");
  // The taps fall about 0, 0.3 and 0.6 seconds after the first opening, so the second lies within
  // the half-second pause and the third after it. The refused file link just before does not start
  // a pause, or the first tap would open nothing.
  for (const std::size_t opened : {1, 1, 2}) {
    game.Tap("[WebBtn]HTTPS://example.com/A");
    EXPECT_EQ(game.host.openedUrls, std::vector<std::string>(opened, "HTTPS://example.com/A"));
    game.Wait(0.3);
  }

  game.host.hasBridge = false;
  // With the 0.3 seconds from the loop, the pause is over, so the missing bridge is what stops
  // this tap.
  game.Wait(0.5);
  game.Tap("[WebBtn]HTTPS://example.com/A");
  EXPECT_TRUE(game.log.Has("openHPLink: call method error."));
}

TEST_F(Promotion, AStoreLinkIsCopiedAndExplainedInsteadOfOpened) {
  const std::string link = "market://details?id=com.example.other";
  List({link});
  OpenPanel();
  ASSERT_TRUE(AwaitTile(link));
  game.Wait(0.6);
  game.Tap("[WebBtn]" + link);
  EXPECT_TRUE(game.host.openedUrls.empty());
  EXPECT_EQ(game.host.clipboard, link);
  // By now the panel's count-down has run out, so it is the alert that keeps the tap from the room
  // until it is confirmed.
  game.Wait(7);
  EXPECT_FALSE(TapReachesRoom());
  game.Tap("btnAlertOk");
  EXPECT_TRUE(TapReachesRoom());
}

TEST_F(Promotion, TheCloseButtonWorksOnceTheWidePanelHasComeIn) {
  List({"https://example.com/a"});
  // Wider than tall, which selects the landscape picture for the panel.
  game.engine.Resize({1280, 1136});
  OpenPanel();
  ASSERT_TRUE(AwaitTile("https://example.com/a"));
  EXPECT_EQ(game.Get("WebViewPanel").Require<Image>().picture.Name(), "promotion_panel_landscape");
  // Comes while the panel is still moving in and must be ignored; 0.4 seconds later the same tap
  // closes it.
  game.Tap("CloseButton");
  EXPECT_EQ(closings, 0);
  game.Wait(0.4);
  game.Tap("CloseButton");
  EXPECT_TRUE(TapReachesRoom({640, 500}));
  // Runs past the end of the count-down, which must not report the closing a second time.
  game.Wait(7);
  EXPECT_EQ(closings, 1);
}

TEST_F(Promotion, TheSwitchFileTurnsThePanelOff) {
  game.AddFile("settings/assets/tavrel_game_ad.json", R"({"IsShowable": false})");
  OpenPanel();
  // There is no wait in between: with the panel switched off, the callback runs within the call
  // that asks for it.
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(Find("OVWebviewInformation"));
}

TEST_F(Promotion, AnUntrustedCertificateIsRefused) {
  List({"https://example.com/a"});
  game.host.plugins.http.trustedCertificates.clear();
  OpenPanel();
  ASSERT_TRUE(Await([this] { return closings == 1; }));
  EXPECT_TRUE(game.log.Has("certificate"));
  // The handshake fails before a request is sent, so the server has nothing to record.
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(TapReachesRoom());
}

struct BadReply {
  const char* name;
  TlsServer::Reply reply;
  const char* logged;  // nothing for a reply that gets no callback
};

// This text becomes part of each test's name, so the names in the table must be unique and made of
// letters and digits.
void PrintTo(const BadReply& reply, std::ostream* out) { *out << reply.name; }

class BadServer : public Promotion, public testing::WithParamInterface<BadReply> {};
// The replies fail at different steps: status, time limit, length limit, first character, parsing
// and the shape of the list. Some bodies carry a rate, such as 2 or -1, which must not be taken
// over: the interval is still 5 at the end.
INSTANTIATE_TEST_SUITE_P(
    Promotion, BadServer,
    testing::Values(BadReply{"NotFound", {.status = 404}, nullptr},
                    BadReply{"ServerError", {R"({"cfg_show_rate": 2})", 500}, nullptr},
                    BadReply{"Stalled", {.manner = Manner::Stalled}, "Processing the request Timed Out!"},
                    BadReply{"Endless", {.body = std::string(4096, '{'), .manner = Manner::Endless}, "too long"},
                    BadReply{"Page", {"<html></html>"}, "ERROR not a valid json"},
                    BadReply{"LeadingSpace", {R"( {"cfg_show_rate": 2})"}, "ERROR not a valid json"},
                    BadReply{"Garbage", {"{\xFF\x01}"}, "parse error"},
                    BadReply{"WrongShape", {R"({"Items": [7]})"}, "no list of games"},
                    BadReply{"NoGames",
                             {R"({"cfg_show_rate": -1};,)"
                              "\r\n"},
                             "Url is not reachable"}),
    testing::PrintToStringParamName());

TEST_P(BadServer, LeavesTheGamePlayable) {
  const char* logged = GetParam().logged;
  server.Serve(kList, GetParam().reply);
  OpenPanel();
  EXPECT_TRUE(TapReachesRoom()) << "the panel took a tap while it was loading";

  ASSERT_TRUE(Await([this] { return server.Requests().size() == 2; }));
  if (logged) {
    // For the stalled reply this means that the client has to give up by itself within the ten
    // seconds that Await() allows.
    EXPECT_TRUE(Await([&] { return closings == 1 && game.log.Has(logged); }));
  } else {
    // Something that must not happen cannot be awaited, so the test watches for 200 ms and expects
    // the time to run out.
    EXPECT_FALSE(Await([this] { return closings > 0 || game.log.Has("ERROR"); }, 200ms));
  }
  EXPECT_TRUE(TapReachesRoom());
  EXPECT_EQ(GameAdManager::InstCounter(), 5);
}

TEST_F(Promotion, PicturesAreCheckedAndBounded) {
  // The file exists in the content folder, so a refusal is about the protocol and not about a
  // missing file.
  const std::string localFile = "file://" + (game.host.storage.ContentFolder() / "pictures/sns_cn.png").string();
  server.Serve("/good", {Png(4, 4)});
  server.Serve("/moved", {.status = 302, .location = "/good"});
  // Checks the target of a redirect as well: one to /good is followed, one to a local file is not.
  server.Serve("/inside", {.status = 302, .location = localFile});
  server.Serve("/garbage", {"no picture"});
  // A well-formed PNG of four million pixels, refused with the same message as bytes that are no
  // picture.
  server.Serve("/vast", {Png(2000, 2000)});
  server.Serve("/endless", {.body = std::string(65536, 'x'), .manner = Manner::Endless});

  EXPECT_EQ(FetchPicture(server.Address() + "/moved"), "picture");
  EXPECT_THAT(FetchPicture(localFile), HasSubstr("Unsupported protocol"));
  EXPECT_THAT(FetchPicture(server.Address() + "/inside"), HasSubstr("Unsupported protocol"));
  EXPECT_EQ(FetchPicture(server.Address() + "/garbage"), "not a valid picture");
  EXPECT_EQ(FetchPicture(server.Address() + "/vast"), "not a valid picture");
  EXPECT_THAT(FetchPicture(server.Address() + "/endless"), HasSubstr("too long"));
}

TEST_F(Promotion, APictureOfAnyShapeCanBeDrawnAndScrolled) {
  List({"https://example.com/a"});
  // Replaces the 400 x 200 tile that List() has just set.
  server.Serve("/tile", {Png(1, 100000)});
  OpenPanel();
  ASSERT_TRUE(AwaitTile("https://example.com/a"));
  game.Wait(0.6);
  game.Drag({320, 700}, {320, 400});
  EXPECT_LT(game.Get("ItemContents").position.y, -200);
  // The drag began over the tile, yet it must scroll and not count as a tap on the link.
  EXPECT_TRUE(game.host.openedUrls.empty());
  const Bitmap screen = game.Screenshot();
  // Reads the third channel of the pixel at x 320, y 500. The white tile gives 255, whereas the
  // room's fill #8fc7b5 has no channel that high.
  EXPECT_EQ(screen.pixels[4 * (500 * screen.width + 320) + 2], 255);
}

TEST_F(Promotion, RepliesAreReadLeniently) {
  // A number may come as a string and the key in any case. Text that is not wholly a number, or is
  // too large for an int, gives 0: "3x" does not become 3.
  const std::pair<const char*, int> rates[] = {{R"({"cfg_show_rate": "3"})", 3},
                                               {R"({"CFG_Show_Rate": 7, "other": []})", 7},
                                               {R"({"cfg_show_rate": ""})", 0},
                                               {R"({"cfg_show_rate": "3x"})", 0},
                                               {R"({"cfg_show_rate": "99999999999"})", 0},
                                               {"{}", 0},
                                               {"<html>", 0}};
  for (const auto& [reply, rate] : rates) EXPECT_EQ(TavrelAdMsgParser::ParseJson(reply).ShowRate(), rate) << reply;

  // The first link has no picture and is left out. The relative picture path gets the server's
  // address in front, while the link stays as written.
  const WebAdInfo page = TavrelAdMsgParser::ParseHtml(R"(<a id="x">no</a><a href="link"><img src="/a.png"></a>)");
  ASSERT_EQ(page.Items.size(), 1u);
  EXPECT_EQ(page.Items[0].Link, "link");
  EXPECT_EQ(page.Items[0].Image, server.Address() + "/a.png");
}

TEST_F(Promotion, AnIconIsFilledOnTheTitleAndOpensItsLink) {
  const std::string icons = R"xml(
      <object name="first" tag="iconlink1" rect="0 0 99 99" button="true" tap="IconLink.OnTapIconLink(1)"/>
      <object name="fourth" rect="200 0 99 99" tap="IconLink.OnTapIconLink(4)"/><IconLink/>)xml";
  game.OpenXml(R"(<scene><IconLinkManager icon1Url="https://example.com/1"/>)" + icons + "</scene>");
  IconLinkManager::Instance()->SetIconData(1, Png(8, 8));
  game.Step();
  // The data is there, but this scene is not the title, so the same object stays empty until the
  // title opens below.
  EXPECT_FALSE(game.Get("first").Require<Image>().picture);

  game.AddFile("scenes/title.xml", "<scene>" + icons + "</scene>");
  game.Open("title");
  EXPECT_TRUE(game.Get("first").Require<Image>().picture);
  // Only icon 1 was given a link, so this tap opens nothing. The manager and its data have to
  // outlive the first scene, as title.xml declares no manager.
  game.Tap("fourth");
  game.Tap("first");
  EXPECT_THAT(game.host.openedUrls, ElementsAre("https://example.com/1"));
}

}  // namespace
}  // namespace nocturo

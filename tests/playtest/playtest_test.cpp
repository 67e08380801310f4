#include <fmt/format.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "host/draw/image_codec.h"
#include "support/fixture_content.h"
#include "support/process.h"

namespace nocturo {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Three pages. The switch on the last raises the mask; a lid covers all of the coin and the middle of the plate.
constexpr char kScene[] = R"(<scene>
  <object name="view">
    <Clip rect="0 0 640 1136"/><SnapScrollRect content="room" contentSize="1920 1136"/>
    <object name="room" fill="#ffe9c0" rect="0 0 1920 1136" hit="true">
      <object name="coin" rect="150 150 100 100" tap="MaskedWindow.Show"/>
      <object name="plate" rect="0 100 400 200" tap="MaskedWindow.Hide"/>
      <object name="lid" rect="100 100 200 200" hit="true"/>
      <object name="sign" at="900 300" text="1 2"/>
      <object name="secret" shown="false"/>
      <object name="switch" picture="app_icon" at="1600 500" collider="picture" tap="MaskedWindow.Show"/>
    </object>
  </object>
  <object name="mask" rect="0 0 640 1136" hit="false"><MaskedWindow/></object>
</scene>)";

class PlaytestTest : public testing::Test {
 protected:
  std::vector<json> Converse(const std::string& input, std::vector<std::string> options = {}) {
    options.insert(options.begin(), {kPlaytest, "--content", content.Path()});
    const ProcessResult result = RunProcess(options, input);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    std::vector<json> answers;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    return answers;
  }

  ProcessResult Play(const std::string& script) {
    ReplaceFile(content.Path() / "script.txt", script);
    return RunProcess({kPlaytest, "--content", content.Path(), content.Path() / "script.txt"});
  }

  static json ObjectIn(const json& state, const std::string& name) {
    for (const json& object : state["objects"]) {
      if (object["name"] == name) return object;
    }
    return nullptr;
  }

  FixtureContent content{kScene};
};

TEST_F(PlaytestTest, ReportsTheStateInWindowPixelsAndTakesRawPointerEvents) {
  const auto answers =
      Converse("state\npage 2\nstate\ndown 160 250 3\nup 160 250 3\nstate\n", {"--size", "320x568", "--pref", "A=2"});
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[0]["prefs"], json({{"A", 2}}));
  EXPECT_EQ(ObjectIn(answers[0], "switch")["touch"], nullptr);
  EXPECT_EQ(ObjectIn(answers[0], "secret"), nullptr);
  EXPECT_EQ(ObjectIn(answers[0], "mask")["fields"], json({"MaskedWindow.maskImage"}));
  EXPECT_EQ(ObjectIn(answers[2], "switch"), json::parse(R"({"name": "switch", "tag": "", "rect": [120, 210, 80, 80],
      "picture": "app_icon", "text": null, "tap": ["MaskedWindow.Show"], "fields": [], "touch": [160, 250],
      "collider": [120, 210, 80, 80]})"));
  EXPECT_EQ(answers[2]["masked"], false);
  EXPECT_EQ(answers[5]["masked"], true);
  EXPECT_EQ(answers[5]["frame"], answers[2]["frame"].get<int>() + 2);
}

TEST_F(PlaytestTest, AnswersABadCommandAndGoesOnEvenAcrossARestart) {
  const auto answers =
      Converse("fly\ndown 1\nstep -1\nstep x\nshot /proc/none.png\npref A 1\nstep 9\nrestart\nstate\n");
  ASSERT_EQ(answers.size(), 9u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(answers[i]["ok"], false) << i;
  EXPECT_EQ(answers[8]["prefs"]["A"], 1);
  EXPECT_EQ(answers[8]["frame"], 0);
}

TEST_F(PlaytestTest, PlaysAScriptAsAPlayerWould) {
  ReplaceFile(content.Path() / "parts/start.txt", "pref A 1\nopen boot\n");
  const ProcessResult result = Play(R"(include parts/start.txt
      expect unreachable coin  # under the lid
      press coin
      expect free
      tap plate 2
      swipe left
      expect page 1
      expect text sign 1 2
      expect hidden secret
      tap room/switch
      wait 0.5
      expect elapsed 0.5
      expect page 2
      expect masked
      restart
      expect pref A 1
      expect free)");
  EXPECT_EQ(result.exitCode, 0) << result.errors;
}

TEST_F(PlaytestTest, StopsAtTheFirstFailureAndSaysWhatItSaw) {
  const std::pair<std::string, std::string> cases[] = {
      {"tap coin", "lands on view/room/lid"},
      {"tap secret", "it is hidden"},
      {"expect hidden secrett", "no such object"},
      {"expect picture switch key", "saw app_icon"},
      {"expect pref A 1", "saw 0"},
      {"expect bar item/key", "saw []"},
      {"expect sound s_get", "heard []"},
      {"expect clear 1", "no outcome"},
      {"expect free now", "saw \"now\""},
      {"wait scene title", "saw boot"},
      {"use item/key switch", "item/key in the bar"},
      {"page 3", "stays on page 2"},
      {"include script.txt", "circle"},
  };
  for (const auto& [line, seen] : cases) {
    const ProcessResult result = Play("# A comment.\n" + line + "\nstate\n");
    EXPECT_EQ(result.exitCode, 1) << line;
    EXPECT_THAT(result.errors, testing::AllOf(HasSubstr("script.txt:2: "), HasSubstr(seen)));
    EXPECT_EQ(result.output, "");
  }
}

TEST_F(PlaytestTest, WritesShotsFilmsAndPages) {
  const std::string file = content.Path() / "out.png";
  for (const auto& [command, width] :
       {std::pair{"shot " + file, 640}, {"film " + file + " 2 0.1", 646}, {"pages " + file, 1932}}) {
    ASSERT_EQ(Play(command).exitCode, 0);
    EXPECT_EQ(DecodeImage(ReadFile(file).value(), 1 << 24).value().width, width);
  }
}

// A tappable icon, with what the case sets on it, lays over it and, if it is the room's own picture, under it; the
// mask, which swallows every press, may be up from the start.
std::string TapAreaScene(const std::string& target, const std::string& above, const std::string& below = "",
                         bool isMasked = false) {
  return fmt::format(R"(<scene>
  {}
  <object name="target" picture="app_icon" at="320 560" tap="MaskedWindow.Show" {}/>
  {}
  <object name="mask" rect="0 0 640 1136" hit="{}"><MaskedWindow/></object>
</scene>)",
                     below, target, above, isMasked);
}

// A button with a picture of its own and a tap area as `rect` around it.
std::string Button(const std::string& rect) {
  return fmt::format(
      R"(<object name="button" at="400 300" rect="{}" tap="MaskedWindow.Show"><object picture="app_icon"/></object>)",
      rect);
}

// The room's own picture, with the plant and the cupboards painted into it.
const std::string kBackdrop = R"(<object name="room" picture="st07_page1"/>)";

// A bare tap area over the bottom left of the room.
const std::string kArea = R"(<object name="area" rect="20 900 200 200" tap="MaskedWindow.Hide"/>)";

// The faults that --check-tap-areas finds in a scene, as playtest reports them; empty if it finds none.
std::string TapAreaFaults(const std::string& scene, const std::string& option = "") {
  const FixtureContent content(scene);
  ReplaceFile(content.Path() / "script.txt", "press target\n");
  std::vector<std::string> command = {kPlaytest, "--content", content.Path(), "--check-tap-areas"};
  if (!option.empty()) command.push_back(option);
  command.push_back(content.Path() / "script.txt");
  const ProcessResult result = RunProcess(command);
  EXPECT_EQ(result.exitCode, result.errors.empty() ? 0 : 1) << result.errors;
  return result.errors;
}

TEST(TapAreaCheck, FindsPicturesThatTakeNoPressesAndPressesThatPassThrough) {
  const std::string sticker = R"(<object name="sticker" picture="app_icon" at="400 560"/>)";
  const struct {
    std::string target;
    std::string above;
    std::string option;
    std::string fault;  // none when empty
    std::string below;
  } cases[] = {
      {"", "", "", ""},
      {R"(hitBox="-80 -80 80 160")", "", "", "a press on target (app_icon) in 320 482 78 156 reaches nothing"},
      // Where the sticker lies over no more than the target's fingertip margin, a press on it reaches nothing.
      {"", sticker, "", "a press on sticker (app_icon) in 322 482 76 156 reaches target (app_icon)"},
      {"", sticker, "--see-through=sticker", ""},
      {"", R"(<object name="sticker" picture="app_icon" at="400 560" hit="true"/>)", "", ""},
      {"", R"(<object name="panel" rect="0 0 640 1136" hit="true"/>)", "", ""},
      // A strip narrower than a finger over the icon still lets presses through to it.
      {"", R"(<object name="strip" fill="#333355" rect="-7 -70 14 140" at="320 560"/>)", "",
       "a press on strip in 314 490 14 140 reaches target (app_icon), which lies behind it"},
      // A tap area that leaves out a strip of a large picture lets it open the door behind.
      {R"(rect="-300 -300 600 600")",
       R"(<object name="poster" fill="#ffcc88" rect="-270 -120 540 240" at="320 560" hitBox="-246 -120 516 240"
           tap="MaskedWindow.Hide"/>)",
       "", "a press on poster in 50 440 24 240 reaches target (app_icon)"},
      // A button's unseen tap area, in front, reaches over a sticker far from the button's own picture, or only a
      // finger's slip from it; whether the two are loose or in one group.
      {"", R"(<object name="sticker" picture="app_icon" at="160 300"/>)" + Button("-220 -80 300 160"), "",
       "a press on sticker (app_icon) in 180 222 58 156 reaches the tap area of button, more than 18 units from what "
       "it draws"},
      {"",
       R"(<object><object name="sticker" picture="app_icon" at="160 300"/>)" + Button("-220 -80 300 160") + "</object>",
       "", "a press on sticker (app_icon) in 180 222 58 156 reaches the tap area of button"},
      {"", R"(<object name="sticker" picture="app_icon" at="250 300"/>)" + Button("-96 -80 192 160"), "", ""},
      // Unless the room says that the group is drawn as one thing, such as a mat.
      {"",
       R"(<object tag="drawn-as-one"><object name="sticker" picture="app_icon" at="160 300"/>)" +
           Button("-220 -80 300 160") + "</object>",
       "", ""},
      // Nor may it reach far over what the room paints into its own picture, or a picture's box over the room where
      // the picture draws nothing.
      {"", Button("-260 -80 340 160"), "",
       "a press on room (st07_page1) in 140 220 174 160 reaches the tap area of button", kBackdrop},
      {"",
       R"(<object name="boss" picture="c11_boss11" at="320 900" hitBox="-100 -350 330 366" tap="MaskedWindow.Hide"/>)",
       "", "a press on room (st07_page1) in 220 550 330 366 reaches the tap area of boss (c11_boss11)", kBackdrop},
      // Without a box, the boss takes the presses on what he draws and a fingertip around it.
      {"", R"(<object name="boss" picture="c11_boss11" at="320 900" tap="MaskedWindow.Hide"/>)", "", "", kBackdrop},
      // A bare tap area stands for what the room paints under it, and for a picture that it lies over, but not for
      // one that it only reaches into.
      {"", kArea, "", "", kBackdrop},
      {"", R"(<object name="sticker" picture="app_icon" at="120 1000"/>)" + kArea, "", "", kBackdrop},
      {"", R"(<object name="sticker" picture="app_icon" at="260 1000"/>)" + kArea, "",
       "a press on sticker (app_icon) in 182 942 38 136 reaches the tap area of area", kBackdrop},
  };
  for (const auto& [target, above, option, fault, below] : cases) {
    SCOPED_TRACE(target + above + option + below);
    const std::string faults = TapAreaFaults(TapAreaScene(target, above, below), option);
    if (fault.empty()) {
      EXPECT_EQ(faults, "");
    } else {
      EXPECT_THAT(faults, HasSubstr(fault));
    }
  }
}

TEST(TapAreaCheck, FindsWhatIsDrawnOverAClue) {
  const std::string bubble = R"(<object name="bubble" picture="st20_wish_vine" at="200 300"/>)";
  const std::string hand = R"(<object name="hand" picture="app_icon" at="240 300" hit="true"/>)";
  EXPECT_THAT(TapAreaFaults(TapAreaScene("", bubble + hand)),
              HasSubstr("the clue bubble (st20_wish_vine) is covered by hand (app_icon) in 162 238 130 140"));
  // Drawn over what moves, or with words of its own, it is seen whole; and a hand painted into the room's own picture
  // is no clue.
  EXPECT_EQ(TapAreaFaults(TapAreaScene("", hand + bubble)), "");
  EXPECT_EQ(TapAreaFaults(TapAreaScene("", hand, R"(<object picture="stage16_page1"/>)")), "");
  // So it stays while the room glides, and less than half of it is on the screen.
  EXPECT_EQ(TapAreaFaults(TapAreaScene("", hand, R"(<object picture="stage16_page1" at="-60 534"/>)")), "");
  // So it stays while the room glides, and less than half of it is on the screen.
  EXPECT_EQ(TapAreaFaults(TapAreaScene("", hand, R"(<object picture="stage16_page1" at="-60 534"/>)")), "");
  EXPECT_EQ(TapAreaFaults(TapAreaScene("", R"(<object name="bubble" picture="st20_wish_vine" at="200 300">
      <object text="!" at="0 -20"/><object picture="app_icon" scale="0.2"/></object>)")),
            "");

  // While the mask is up, as things move, the room is seen and its clues are looked at; no press reaches the room,
  // so a picture that lets presses through is no fault then.
  const std::string sticker = R"(<object name="sticker" picture="app_icon" at="400 560"/>)";
  const std::string covered = "the clue bubble (st20_wish_vine) is covered by hand (app_icon)";
  const struct {
    std::string above;
    bool isMasked;
    std::string fault;  // none when empty
  } cases[] = {
      {bubble + hand + sticker, true, covered},
      {bubble + sticker, true, ""},
      {bubble + sticker, false, "a press on sticker (app_icon)"},
      // A fade to black, or a cut-in as large as the screen, hides the room and its clues, and what is drawn over it
      // covers none of them.
      {bubble + R"(<object name="curtain" stretch="true" fill="#000000"/>)" + hand, true, ""},
      {bubble + R"(<object name="cutIn" picture="drink_1"/>)" + hand, true, ""},
  };
  for (const auto& [above, isMasked, fault] : cases) {
    SCOPED_TRACE(above + (isMasked ? " masked" : ""));
    const std::string faults = TapAreaFaults(TapAreaScene("", above, "", isMasked));
    if (fault.empty()) {
      EXPECT_EQ(faults, "");
    } else {
      EXPECT_THAT(faults, HasSubstr(fault));
    }
  }
}

}  // namespace
}  // namespace nocturo

/*
 * Sends finger events into the engine and checks which object gets the tap, the drag or the
 * contact. Scenes are small XML texts in which taps write into the diary kept by Probe, so the
 * order of its entries shows the order of events and an empty diary shows that a press was
 * swallowed. The tests cover several fingers at once, masks raised and things moved during a
 * press, scrolling, fast drags, canvas groups, window sizes and pictures that fill only part of
 * their box.
 */
#include <fstream>

#include "engine/ui/widgets.h"
#include "host/draw/image_codec.h"
#include "probe.h"

namespace nocturo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using InputTest = EngineTest;

// The content is twice as wide as the view, so it can scroll from x = 0 to -640. Inertia is off so
// that its position can be read right after a drag. The doors carry no Probe themselves; taps are
// noted by the room's, hence entries like "room.left".
constexpr char kTwoDoorsAndAMask[] = R"xml(
  <object name="room" rect="0 0 640 1136" hit="true">
    <Clip rect="0 0 640 1136"/><ScrollView contentSize="1280 1136" inertia="false"/><Probe/>
    <object name="content">
      <object name="left" at="100 100" rect="-10 -10 20 20" tap="Probe.Note(left)"/>
      <object name="right" at="500 100" rect="-50 -50 100 100" tap="Probe.Note(right)"/>
    </object>
  </object>
  <object name="mask" stretch="true" hit="true" shown="false"/>)xml";

TEST_F(InputTest, EveryFingerTapsAndSmallThingsAreEasyToHit) {
  Open(kTwoDoorsAndAMask);
  // The left door's box ends at (110, 110). A press 20 units past it on both axes still counts,
  // while the tap at (140, 100) below, 30 units past its edge, does not.
  game.engine.PointerDown({130, 130}, 0);
  game.engine.PointerDown({500, 100}, 1);
  // The second finger lifts first, so the right door is noted first: taps are reported on release,
  // and each finger keeps its own press.
  game.engine.PointerUp({500, 100}, 1);
  game.engine.PointerUp({130, 130}, 0);
  game.Tap({140, 100});
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("room.right", "room.left"));
}

TEST_F(InputTest, AMaskRaisedDuringAPressSwallowsIt) {
  Open(kTwoDoorsAndAMask);
  game.engine.PointerDown({500, 100}, 0);
  // This finger presses the empty room and later lifts 400 units to the left. Without the mask
  // that would be a swipe; here neither a drag end nor any scrolling may follow.
  game.engine.PointerDown({500, 600}, 1);
  game.Get("mask").Show();
  game.engine.PointerUp({500, 100}, 0);
  game.engine.PointerUp({100, 600}, 1);
  EXPECT_THAT(Probe::TakeDiary(), IsEmpty());
  EXPECT_EQ(game.Get("content").position.x, 0);
}

// A key that may fall from under the finger onto the floor, in front of a door and below a panel and a mask. A sticker
// lies over its corner, and the key's clip ends at x = 500.
constexpr char kFallingKey[] = R"xml(
  <Probe/>
  <object name="door" rect="200 200 200 400" tap="Probe.Note(door)"/>
  <object name="group" alpha="1"><Clip rect="0 0 500 1136"/>
    <object name="key" at="300 300" rect="-20 -20 40 40" tap="Probe.Note(key)"/>
    <object name="sticker" at="350 350" rect="-40 -40 80 80" hit="true"/>
  </object>
  <object name="panel" at="300 500" rect="-60 -60 120 120" hit="true" shown="false"/>
  <object name="mask" stretch="true" hit="true" shown="false"/>)xml";

// A press on a thing that has since moved is still its tap if it lasts no more than half a second,
// the finger slides less than a drag, and the thing can still be seen and pressed at its new
// place. The door lies behind both the old and the new place, so a tap passed on to it would show
// up as "Probe.door".
TEST_F(InputTest, AQuickTapTakesAThingThatMovedFromUnderTheFingerWhileItCanBeSeen) {
  using Change = void (*)(TestGame&);
  const Change none = [](TestGame&) {};
  const Change raiseMask = [](TestGame& game) { game.Get("mask").Show(); };
  const Change raisePanel = [](TestGame& game) { game.Get("panel").Show(); };
  // The panel's top edge comes to y = 500, level with the middle of the fallen key, so it covers
  // the lower half. That is enough to refuse the tap.
  const Change raisePanelLower = [](TestGame& game) {
    game.Get("panel").Show();
    game.Get("panel").position.y += 60;
  };
  // The panel covers y = 240 to 360, where the finger is, but not the key at 500. What counts is
  // whether the key is covered, not the finger.
  const Change raisePanelUnderTheFinger = [](TestGame& game) {
    game.Get("panel").Show();
    game.Get("panel").position.y = 300;
  };
  // The key's box moves to x = 580 to 620, wholly past the clip's end at 500.
  const Change leaveTheClip = [](TestGame& game) { game.Get("key").position.x += 300; };
  // The box now spans x = 480 to 520, so its left half is still seen and the tap counts.
  const Change leaveHalfTheClip = [](TestGame& game) { game.Get("key").position.x += 200; };
  const Change glide = [](TestGame& game) { game.Get("group").position.y += 200; };
  const Change hide = [](TestGame& game) { game.Get("key").Hide(); };
  const Change destroy = [](TestGame& game) { game.Get("key").Destroy(); };
  const Change fadeOut = [](TestGame& game) { game.Get("group").Require<CanvasGroup>().alpha = 0; };
  const Change switchOff = [](TestGame& game) { game.Get("group").Require<CanvasGroup>().interactable = false; };
  // The test runs 60 frames a second, so 30 frames are the longest press that still takes a moved
  // key and 31 are too many. A key that stays put has no such limit, as its 120 frames show.
  const struct {
    const char* what;
    bool falls;
    Change meanwhile;
    int frames;
    float slide;  // of the finger before it is lifted
    bool isTap;
  } cases[] = {
      {"it stays, and the press is long", false, none, 120, 0, true},
      {"it falls onto the door", true, none, 8, 0, true},
      {"the press lasts half a second", true, none, 30, 0, true},
      {"the finger slides a little", true, none, 8, 8, true},
      {"the press is longer", true, none, 31, 0, false},
      {"the finger slides as far as a drag", true, none, 8, 20, false},
      {"the mask is raised", true, raiseMask, 8, 0, false},
      {"it falls under a panel raised meanwhile", true, raisePanel, 8, 0, false},
      {"it falls half under a panel raised meanwhile", true, raisePanelLower, 8, 0, false},
      {"a panel is raised where it was", true, raisePanelUnderTheFinger, 8, 0, true},
      {"it leaves its clip", false, leaveTheClip, 8, 0, false},
      {"half of it leaves its clip", false, leaveHalfTheClip, 8, 0, true},
      {"it glides away with what lies over its corner", false, glide, 8, 0, true},
      {"it is hidden", false, hide, 8, 0, false},
      {"it is destroyed", false, destroy, 8, 0, false},
      {"it fades out", true, fadeOut, 8, 0, false},
      {"it is switched off", true, switchOff, 8, 0, false},
  };
  for (const auto& [what, falls, meanwhile, frames, slide, isTap] : cases) {
    Open(kFallingKey);
    game.engine.PointerDown({300, 300}, 0);
    // Drops the key from y = 300 to 500 after the press, leaving the finger over the door alone.
    if (falls) game.Get("key").position.y += 200;
    meanwhile(game);
    game.Step(frames);
    game.engine.PointerUp({300 + slide, 300}, 0);
    const std::vector<std::string> taps = Probe::TakeDiary();
    if (isTap) {
      EXPECT_THAT(taps, ElementsAre("Probe.key")) << what;
    } else {
      EXPECT_THAT(taps, IsEmpty()) << what;
    }
  }
}

TEST_F(InputTest, ASwipeThatStartsOnADoorScrollsTheRoom) {
  Open(kTwoDoorsAndAMask);
  std::vector<float> swipes;
  // Reports the finger's whole way, whatever the content could follow.
  Swipes().Add([&](const Swipe& swipe) { swipes.push_back(swipe.delta.x); });
  game.Drag({500, 100}, {300, 100});
  EXPECT_NEAR(game.Get("content").position.x, -200, 0.01);
  // From -200 the content would go to 300, but it stops at its edge, x = 0; the swipe is still
  // reported as 500.
  game.Drag({100, 500}, {600, 500});
  EXPECT_EQ(game.Get("content").position.x, 0);
  EXPECT_THAT(swipes, ElementsAre(-200, 500));
  EXPECT_THAT(Probe::TakeDiary(), testing::Each("room.drag end"));
}

// The whole way of 950 units is a single move, so contacts must be found along the path and not
// just at its end; "thin" is only one unit high. Hidden and clipped colliders are passed over.
// Touching "goal" hides the item, so "beyond" is not touched, yet the drag end still arrives.
TEST_F(InputTest, AFastDragTouchesEverythingOnItsPathInOrderUntilItIsSwitchedOff) {
  Open(R"(
    <object name="beyond" at="100 100" collider="-5 -5 10 10"/>
    <object name="goal" at="100 300" collider="-5 -5 10 10"/>
    <object name="hidden" at="100 500" collider="-5 -5 10 10" shown="false"/>
    <object><Clip rect="300 0 300 1000"/><object name="clipped" at="100 600" collider="-5 -5 10 10"/></object>
    <object name="thin" at="100 700" collider="-50 0 100 1"/>
    <object name="item" at="100 1000" rect="-10 -10 20 20" hit="true" collider="picture">
      <Probe drags="true" hideOn="goal"/>
    </object>)");
  game.engine.PointerDown({100, 1000}, 0);
  game.engine.PointerMove({100, 50}, 0);
  game.engine.PointerUp({100, 50}, 0);
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("item.touch thin", "item.touch goal", "item.disable", "item.drag end"));
}

TEST_F(InputTest, CanvasGroupsSwitchTapsOffOrLetThemThrough) {
  Open(R"xml(<Probe/><object rect="0 0 200 200" tap="Probe.Note(below)"/>
    <object name="group" alpha="1"><object rect="0 0 200 200" button="true" tap="Probe.Note(above)"/></object>)xml");
  CanvasGroup& group = game.Get("group").Require<CanvasGroup>();
  // Three taps leave two entries. The first lands on the upper object; the second is swallowed by
  // it, as it no longer reacts but still blocks; the third passes through to the one below.
  game.Tap({1, 1});
  group.interactable = false;
  game.Tap({1, 1});
  group.blocksRaycasts = false;
  game.Tap({1, 1});
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("Probe.above", "Probe.below"));
}

TEST_F(InputTest, TapsLandWhereThingsAreDrawnInAnyWindow) {
  Open(kTwoDoorsAndAMask);
  // 1136 units fit into 568 pixels at half scale, making the view 320 pixels wide with (2000 -
  // 320) / 2 = 840 on each side. The door at (500, 100) is therefore drawn at (840 + 250, 50).
  game.engine.Resize({2000, 568});  // half size, with bars of 840 left and right
  game.Tap({840 + 250, 50});
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("room.right"));
}

// A disc 40 units in radius, in the middle of a picture 200 units square, with a faint shadow 20 units wide around it.
std::string DiscPicture() {
  Bitmap disc{200, 200, std::vector<std::uint8_t>(4 * 200 * 200, 0)};
  for (int y = 0; y < disc.height; ++y) {
    for (int x = 0; x < disc.width; ++x) {
      // Measured from the middle of each pixel, hence the half, so that the disc is symmetrical
      // about (100, 100).
      const float distance = Vec2{static_cast<float>(x) + 0.5f - 100, static_cast<float>(y) + 0.5f - 100}.Length();
      disc.pixels[4 * (y * disc.width + x) + 3] = distance <= 40 ? 255 : distance <= 60 ? 100 : 0;
    }
  }
  return EncodeImage(disc, ImageFormat::Png);
}

TEST(InputShapeTest, AThingThatTakesPressesOnWhatItDrawsLeavesTheRestOfItsBoxToWhatLiesBelow) {
  // The disc's row is added to the baked table instead of replacing it. Its box starts at (-100,
  // -100), which puts the disc's middle at the object's own position.
  std::ifstream baked(NOCTURO_BUILD_DIR "/content/pictures.tsv");
  std::string pictures(std::istreambuf_iterator<char>(baked), {});
  TestGame game(ComponentsWith<Probe>(),
                {{"pictures.tsv", pictures + "disc\t-100\t-100\t200\t200\n"}, {"pictures/disc.png", DiscPicture()}});
  game.OpenXml(R"xml(<scene><Probe/><object rect="0 0 640 1136" tap="Probe.Note(floor)"/>
    <object name="neighbour" picture="disc" at="215 300" hitBox="-100 -100 200 200" shown="false"
      tap="Probe.Note(neighbour)"><object name="badge" picture="disc" at="40 -20" scale="0.25" shown="false"/></object>
    <object name="cover" rect="200 200 100 200" hit="true" shown="false"/>
    <object name="sticker" picture="disc" at="225 300" shown="false"/>
    <object name="boss" picture="disc" at="300 300" tap="Probe.Note(boss)"/>
    <object name="label" picture="disc" at="225 300" shown="false"/></scene>)xml");
  // The scene was opened without EngineTest's Open(), so what loading wrote has to be cleared
  // here.
  Probe::TakeDiary();
  Object& boss = game.Get("boss");
  const float edge = 40;
  const float diagonal = std::sqrt(0.5f);
  // A press may miss what is drawn by a fingertip: 16 units outside the edge still hits, 24 does
  // not. At scale 2 the edge is at 80, so 96 hits and 104 misses. With the neighbour shown, a
  // press at -42 is 2 units outside the boss and 3 outside the neighbour, and the boss takes it.
  // The offset (-45, -20) is the middle of the badge, at (215 + 40, 300 - 20) = (255, 280).
  const struct {
    float scale;
    Vec2 offset;             // from the middle
    std::string_view shown;  // of the things around the boss
    const char* lands;       // "": nothing
  } presses[] = {
      {1, {0, 0}, "", "Probe.boss"},
      {1, {edge + 16, 0}, "", "Probe.boss"},
      {1, {0, -edge - 16}, "", "Probe.boss"},
      {1, Vec2{1, 1} * (diagonal * (edge + 16)), "", "Probe.boss"},
      {1, {edge + 24, 0}, "", "Probe.floor"},  // on the faint shadow, which is not drawn
      {1, Vec2{1, 1} * (diagonal * (edge + 24)), "", "Probe.floor"},
      {1, {-95, -95}, "", "Probe.floor"},  // the picture's corner
      {2, {2 * edge + 16, 0}, "", "Probe.boss"},
      {2, {2 * edge + 24, 0}, "", "Probe.floor"},  // a fingertip on the screen, whatever the scale
      // The neighbour below, whose box covers the boss's left half, draws as far as 45 units left of the boss's middle.
      {1, {-edge - 10, 0}, "neighbour", "Probe.neighbour"},
      {1, {-edge - 2, 0}, "neighbour", "Probe.boss"},
      {1, {-edge + 10, 0}, "neighbour", "Probe.boss"},
      // Where the neighbour's box reaches but it draws nothing, its badge, a part of it, is seen; over the neighbour
      // lie the sticker, which takes no presses, or a cover, which swallows them unseen.
      {1, {-45, -20}, "neighbour", "Probe.boss"},
      {1, {-45, -20}, "neighbour badge", "Probe.neighbour"},
      {1, {-edge - 10, 0}, "neighbour sticker", "Probe.boss"},
      {1, {-edge - 10, 0}, "neighbour cover", "Probe.boss"},
      // The label, drawn in front of the boss, takes its presses from the boss's margin, and lets them through.
      {1, {-edge - 10, 0}, "label", "Probe.floor"},
      {1, {-edge - 10, 0}, "neighbour label", "Probe.neighbour"},
      {1, {-edge - 10, 0}, "neighbour cover label", ""},
  };
  for (const auto& press : presses) {
    boss.scale = {press.scale, press.scale};
    // Sets every one of them anew for each press, so no row depends on the one before. Searching
    // the text works because none of these names is part of another.
    for (const char* name : {"neighbour", "badge", "cover", "sticker", "label"}) {
      game.Get(name).SetShown(press.shown.find(name) != std::string_view::npos);
    }
    game.Tap(Vec2{300, 300} + press.offset);
    std::vector<std::string> lands;
    if (*press.lands) lands.emplace_back(press.lands);
    EXPECT_EQ(Probe::TakeDiary(), lands) << "at scale " << press.scale << ", " << press.offset.x << " "
                                         << press.offset.y << " from the middle, with " << press.shown;
  }
}

}  // namespace
}  // namespace nocturo

/*
 * Works the doors, lockers, shelves and other tappable things of a room and checks their pictures,
 * callbacks and sounds. A test writes a few objects, often with a tap attribute that names a
 * handler, hooks lambdas into the component, then taps by name or calls the handler directly. The
 * order of taps matters, since these things keep an open or closed state between them, and
 * TakeSounds empties the record, so a check sees the sounds since the last one.
 */
#include "core/gimmicks/action_util.h"
#include "core/gimmicks/containers.h"
#include "core/gimmicks/doors.h"
#include "core_fixture.h"

namespace nocturo {

namespace {

using Gimmicks = CoreTest;

TEST_F(Gimmicks, ALockedDoorClearsOnlyAfterTheKey) {
  OpenObjects(R"(<object name="door" at="99 99" picture="first" tap="DoorAction.OnTapDoor"><DoorAction/></object>)");
  Names events;
  DoorAction& door = The<DoorAction>();
  door.AddClearAction([&] { events.push_back("clear"); });
  // Notes the picture at the moment of the call: first in the expected list means the hook runs
  // before the door changes its picture.
  door.OnUseKeyAction = [&] { events.push_back("key at " + PictureOf("door")); };

  game.Tap("door");
  door.OnUseItem();
  game.Tap("door");
  EXPECT_EQ(events, (Names{"key at first", "clear"}));
  EXPECT_EQ(PictureOf("door"), "m02_door2");
  EXPECT_EQ(game.TakeSounds(), Names{"s_dont_open"});
}

TEST_F(Gimmicks, EachKindOfUnlockedDoorAfterTwoTaps) {
  const struct {
    std::string handler;
    std::string picture;
    bool isOpen;
    // Open actions run over both taps together; the sounds below are likewise the total for the
    // two, not per tap.
    int passes;
    std::size_t sounds;
  } cases[]{
      {"OnTapDoor", "m16_door4", true, 1, 1},
      {"OnTapDoorAutoOnce", "m16_door4", true, 1, 1},
      {"OnTapDoorAuto", "m16_door4", false, 2, 2},
      {"OnTapDoorNoImage", "first", false, 2, 2},
      {"OnTapDoorNoEffect", "m15_door3", false, 0, 2},
      {"OnTapDoorWhite", "m_sp02door_sp1", false, 0, 2},
      {"OnOpenDoorEgypt", "m43_door_egypt2", true, 0, 2},
      {"OnOpenDoorNoSE", "m16_door4", false, 0, 0},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.handler);
    OpenObjects(R"(<object name="door" at="99 99" picture="first" tap="UnlockedDoorAction.)" + expected.handler +
                R"("><UnlockedDoorAction/></object>)");
    int passes = 0;
    The<UnlockedDoorAction>().AddOpenAction([&] { ++passes; });
    game.Tap("door");
    game.Tap("door");
    EXPECT_EQ(PictureOf("door"), expected.picture);
    EXPECT_EQ(The<UnlockedDoorAction>().IsOpen(), expected.isOpen);
    EXPECT_EQ(passes, expected.passes);
    EXPECT_EQ(game.TakeSounds().size(), expected.sounds);
  }
}

TEST_F(Gimmicks, ALockerShowsWhatWasNotTakenAndReportsOnlyOpenings) {
  OpenObjects(R"(<object name="locker" at="99 99" picture="first" tap="LockerAction.OnTap"><LockerAction/></object>
                 <object name="key" shown="false"/><object name="colleague" shown="false"/>)");
  int openings = 0;
  LockerAction& locker = The<LockerAction>();
  locker.AddOpenAction([&] { ++openings; });
  locker.SetItem(game.Get("key"), "item/key");
  locker.SetItem(game.Get("colleague"), "ITEM_NONE");

  game.Tap("locker");
  EXPECT_EQ(PictureOf("locker"), "m05_locker2");
  EXPECT_TRUE(IsShown("key"));
  // Taken while the locker is open, so the next two taps close and reopen it: the colleague comes
  // back and the key does not.
  locker.SetItemStateTaken("item/key");
  game.Tap("locker");
  EXPECT_FALSE(IsShown("colleague"));
  game.Tap("locker");
  EXPECT_TRUE(IsShown("colleague"));
  EXPECT_FALSE(IsShown("key"));
  // Three taps open, close and open, and the closing one is not reported.
  EXPECT_EQ(openings, 2);
}

TEST_F(Gimmicks, FreezerDoorsAreIndependentButShelvesOpenOneAtATime) {
  OpenObjects(R"(<FreezerAction objDoorUp_close="o0" objDoorUp_open="o1" objDoorDown_close="o2" objDoorDown_open="o3"/>
                 <ShelfAction UpImage="o4" MiddleImage="o5" DownImage="o6"/>
                 <repeat count="7" from="0"><object name="o$i" shown="false"/></repeat>
                 <object name="ice" shown="false"/><object name="egg" shown="false"/>)");
  FreezerAction& freezer = The<FreezerAction>();
  freezer.SetItemUp(game.Get("ice"), "ITEM_NONE");
  freezer.SetItemDown(game.Get("egg"), "item/egg");
  freezer.OnTapDoorDown();
  // The lower door shows o3 and its egg, while the upper half keeps ice and o1 hidden.
  EXPECT_TRUE(IsShown("egg") && IsShown("o3"));
  EXPECT_FALSE(IsShown("ice") || IsShown("o1") || IsShown("o2"));

  ShelfAction& shelf = The<ShelfAction>();
  shelf.OnTapUp();
  // Drops the sound of the upper shelf, so that the check below is about the middle one alone.
  game.TakeSounds();
  shelf.OnTapMiddle();
  EXPECT_FALSE(IsShown("o5"));
  EXPECT_EQ(game.TakeSounds(), Names{});
  // Closing the upper shelf is what lets the middle one open.
  shelf.OnTapUp();
  shelf.OnTapMiddle();
  EXPECT_TRUE(IsShown("o5") && !IsShown("o4"));
}

TEST_F(Gimmicks, SinkWindowAndBoxOpenAndCloseTapByTap) {
  OpenObjects(R"(
    <object name="sink" at="100 99" picture="first" tap="SinkAction.OnTapSink"><SinkAction/></object>
    <object name="window" at="300 99" picture="first" tap="WindowAction.OnTapWindowTiger"><WindowAction/></object>
    <object name="box" at="500 99" picture="first" tap="BoxAction.OnTap">
      <BoxAction/><object name="OpenImage" shown="false"/>
    </object>)");
  const auto tapAll = [&] {
    for (const char* name : {"sink", "window", "box"}) game.Tap(name);
    return Names{PictureOf("sink"), PictureOf("window"), IsShown("OpenImage") ? "open" : "closed"};
  };
  EXPECT_EQ(tapAll(), (Names{"m19_sink2", "m75_window_tiger", "open"}));
  EXPECT_EQ(tapAll(), (Names{"m18_sink1", "m17-1_window1", "closed"}));
}

TEST_F(Gimmicks, TheSlideHookRunsOnceAndEndsWithItsScene) {
  int completions = 0;
  const auto slideTo = [&](float x) { ActionUtil::SlideObject(game.Get("papers"), x, 0.3f); };
  OpenObjects(R"(<object name="papers"/>)");
  slideTo(98);
  // A second slide to the same place while the first runs must not make the hook run twice.
  slideTo(98);
  ActionUtil::OnCompleteAction = [&] { ++completions; };
  game.Wait(0.5);
  EXPECT_EQ(game.Get("papers").position.x, 98);
  EXPECT_EQ(completions, 1);

  slideTo(0);
  // This slide is cut off by the new scene, and its hook must not fire for the slide that follows
  // there, so the count stays 1.
  ActionUtil::OnCompleteAction = [&] { ++completions; };
  OpenObjects(R"(<object name="papers"/>)");
  slideTo(98);
  game.Wait(0.5);
  EXPECT_EQ(completions, 1);
}

}  // namespace

}  // namespace nocturo

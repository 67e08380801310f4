/*
 * Checks delayed actions, routines, tweens, throttles, animators and callback chains against exact
 * frames. Most tests pass Noting as the callback, which writes a name and the frame it ran in, and
 * then compare the notes after stepping the game. The expected numbers rest on 60 steps to a
 * second, so 0.3 seconds are 18 frames. The fixture opens a scene with a, which has a Probe, and a
 * bare b; a test that calls Open again replaces both.
 */
#include "engine/animation/animator.h"
#include "engine/base/chain.h"
#include "engine/scene/on_destroy_callback.h"
#include "engine/time/coroutine_utils.h"
#include "engine/ui/image.h"
#include "probe.h"

namespace nocturo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TimeTest : public EngineTest {
 protected:
  void SetUp() override { Open(R"(<object name="a"><Probe/></object><object name="b"/>)"); }

  Probe& probe() { return game.Get("a").Require<Probe>(); }
  // The frame is read when the action runs, not when it is made, so a note tells the time of the
  // call.
  Action Noting(std::string what) {
    return [this, what] { notes.push_back(what + "@" + std::to_string(Time().frame - firstFrame)); };
  }

  Routine Walk() {
    // The routine goes on when the tween is over, so the note falls in the frame where b arrives.
    co_await MoveX(game.Get("b"), 90, 0.5f);
    Noting("walked")();
  }
  Routine Sequence() {
    co_await EndOfFrame();
    Noting("end")();
    co_await Seconds(0.3f);
    Noting("waited")();
    co_await Walk();
    co_await NextFrame();
    Noting("next")();
  }

  std::vector<std::string> notes;
  // Taken off the frame number, so that what is noted before the first step counts as frame 0.
  std::int64_t firstFrame = 1;
};

TEST_F(TimeTest, DestroyCallbacksRunInOrderWhenTheObjectGoesButNotWhenItIsHidden) {
  Object& doomed = game.Get("b");
  for (const char* name : {"first", "second"}) {
    OnDestroyCallbackExtensions::AddOnDestroyCallback(doomed, [this, name] { notes.push_back(name); });
  }
  // Hiding must leave the callbacks alone; they wait for the real end of the object.
  doomed.Hide();
  game.Step();
  EXPECT_THAT(notes, IsEmpty());
  doomed.Destroy();
  game.Step();
  EXPECT_THAT(notes, ElementsAre("first", "second"));
}

TEST_F(TimeTest, DelayedActionsKeepTheirOrderAndStandStillInAPause) {
  CoroutineUtils::CallWaitForSeconds(0.3f, Noting("first"));
  CoroutineUtils::CallWaitForSeconds(0.3f, Noting("second"));
  // Bound to b, which is destroyed before the time is up, so this one must never be noted.
  CoroutineUtils::CallWaitForSeconds(game.Get("b"), 0.3f, Noting("bound"));
  game.Get("b").Destroy();
  game.Step(10);
  Time().timeScale = 0;
  game.Step(100);
  Time().timeScale = 1;
  game.Step(10);
  // Of the 18 frames to wait, 10 pass before the pause and 8 after it. The 100 frames at time
  // scale 0 count as frames but not as waiting: 10 + 100 + 8 = 118.
  EXPECT_THAT(notes, ElementsAre("first@118", "second@118"));
}

TEST_F(TimeTest, ARoutineWaitsExactly) {
  probe().Start(Sequence());
  game.Wait(2);
  // From frame 1, 18 frames of waiting lead to 19, the walk's 30 to 49, and one more frame to 50.
  // No wait loses or gains a frame where one hands over to the next.
  EXPECT_THAT(notes, ElementsAre("end@1", "waited@19", "walked@49", "next@50"));
  EXPECT_EQ(game.Get("b").position.x, 90);
}

TEST_F(TimeTest, ASceneLoadDropsRoutinesTweensAndDelayedActions) {
  probe().Start(Walk());
  MoveY(game.Get("b"), 5, 0.1f).OnComplete(Noting("tween"));
  CoroutineUtils::CallWaitForSeconds(0.1f, Noting("delayed"));
  Open("");
  // Longer than the longest of the three, the half second of the walk, so anything that survived
  // the load would have been noted.
  game.Wait(1);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TimeTest, TweensDelayPauseTurnAndCancel) {
  Object& a = game.Get("a");
  Object& b = game.Get("b");
  const Tween slide = MoveX(b, 200, 1).Delay(1).OnStart(Noting("start"));
  // The start is read when the delay ends and not when the tween is made. After 1.5 seconds it is
  // halfway from 100 to 200, at 150.
  b.position.x = 100;  // during the delay, so it starts from here
  game.Wait(1.5);
  EXPECT_NEAR(b.position.x, 150, 0.01);
  // The id alone is enough to reach the same tween; the pause holds it at 150 until Resume, and
  // the half second left then completes it.
  Tween::WithId(slide.Id()).Pause();
  game.Wait(1);
  EXPECT_NEAR(b.position.x, 150, 0.01);
  slide.Resume();
  game.Wait(0.5);
  EXPECT_TRUE(slide.IsComplete());
  EXPECT_THAT(notes, ElementsAre("start@60"));

  a.KeepAcrossLoads();
  Rotate(a, 100, 1).PingPong();
  Rotate(b, 100, 1).PingPong();
  // After 1.25 seconds both have reached 100 and turned back to 75. Cancelling stops b there, but
  // spares a, which is kept across loads and goes on to 50.
  game.Wait(1.25);
  CancelAllTweens();
  game.Wait(0.25);
  EXPECT_NEAR(b.rotation, 75, 0.01);
  EXPECT_NEAR(a.rotation, 50, 0.01);
}

TEST_F(TimeTest, AThrottleLetsOneCallThroughEachPeriod) {
  const Action throttled = ThrottleFirst(1, Noting("call"));
  // The calls fall at frames 0, 24, 48 and 72. The middle two lie within one second of the first
  // and are dropped, not put off.
  for (int i = 0; i < 4; ++i) {
    throttled();
    game.Wait(0.4);
  }
  EXPECT_THAT(notes, ElementsAre("call@0", "call@72"));
}

TEST_F(TimeTest, AnAnimatorGlidesSwitchesAndCallsItsEvents) {
  Open(R"xml(<object name="door" picture="m01_door1"><Probe/><Animator enabled="false">
    <track><key t="0" at="0 0"/><key t="0.5" picture="m02_door2"/><key t="1" at="100 40"/></track>
    <track period="0.2" until="0.5"><key t="0" rotate="0"/><key t="0.2" rotate="20"/></track>
    <event t="0.5" call="Probe.Note(half)"/><event t="1" call="Probe.Note(whole)"/>
  </Animator></object>)xml");
  Object& door = game.Get("door");
  // A disabled animator's time stands still, so the glide still begins at 0 when it is enabled.
  game.Wait(1);
  door.Require<Animator>().SetEnabled(true);
  game.Wait(0.25);
  // The key at 0.5 has no position, so the glide runs from 0 to 1 past it and stands at 25. The
  // second track repeats every 0.2 seconds, so it is 0.05 into its second round, a quarter of 20
  // degrees.
  EXPECT_NEAR(door.position.x, 25, 0.01);
  EXPECT_NEAR(door.rotation, 5, 0.01);
  EXPECT_EQ(door.Require<Image>().picture.Name(), "m01_door1");
  // Well past the end: the last pose stays and each event has been called once.
  game.Wait(3);
  EXPECT_EQ(door.position, (Vec2{100, 40}));
  EXPECT_EQ(door.Require<Image>().picture.Name(), "m02_door2");
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("door.half", "door.whole"));
}

// A clip, or a track within one, that repeats after a whole number of steps, or after a whole number of steps every
// few times round, shows the same poses each time round, so that what draws them can know them again.
TEST_F(TimeTest, WhatRepeatsInWholeStepsComesBackToEachPoseExactly) {
  const std::string swing = R"(<key t="0" rotate="-9"/><key t="0.5" rotate="9" ease="in-out"/>
                               <key t="1" rotate="-9" ease="in-out"/>)";
  // Each number is the steps after which the poses must repeat: a round of 0.6 seconds gives 36
  // steps.
  const std::vector<std::pair<std::string, int>> cases{
      {R"(<Animator loop="true" timeUnit="0.6"><track>)" + swing + "</track></Animator>", 36},
      {R"(<Animator loop="true"><track>)" + swing + "</track></Animator>", 60},
      {R"(<Animator loop="true" timeUnit="2.6"><track>)" + swing + "</track></Animator>", 156},
      {R"(<Animator length="60"><track period="1">)" + swing + "</track></Animator>", 60},
      {R"(<Animator length="600"><track period="2.4">)" + swing + "</track></Animator>", 144},
      // Five times round, 7.2 steps each, make 36.
      {R"(<Animator loop="true" timeUnit="0.12"><track>)" + swing + "</track></Animator>", 36},
      {R"(<Animator length="600" timeUnit="0.12"><track period="1">)" + swing + "</track></Animator>", 36},
      {R"(<Animator length="60"><track period="0.1"><key t="0" rotate="0"/><key t="0.05" rotate="9"/></track>
          </Animator>)",
       6},
  };
  for (const auto& [animator, steps] : cases) {
    Open(R"(<object name="swing" picture="m01_door1">)" + animator + "</object>");
    std::vector<float> first;
    for (int step = 0; step < steps; ++step, game.Step()) first.push_back(game.Get("swing").rotation);
    for (int round = 1; round < 6; ++round) {
      for (int step = 0; step < steps; ++step, game.Step()) {
        // Compared exactly, over five further rounds, since time added up with rounding errors
        // would drift away from the first poses.
        ASSERT_EQ(game.Get("swing").rotation, first[step]) << animator << "\nround " << round << ", step " << step;
      }
    }
  }
}

TEST(Chain, ARunCallsThoseThatWereThereWhenItBeganInTheirOrder) {
  Chain<int> chain;
  std::vector<std::string> heard;
  // Declared ahead because the first callback removes the second, whose id is known only after
  // both are added.
  CallbackId second = 0;
  chain.Add([&](int value) {
    heard.push_back("first " + std::to_string(value));
    chain.Remove(second);
    chain.Add([&](int later) { heard.push_back("added " + std::to_string(later)); });
  });
  second = chain.Add([&](int value) { heard.push_back("second " + std::to_string(value)); });
  chain(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "second 1"}));
  heard.clear();
  // The one added during the first run is now heard, once. The run adds another copy, which again
  // has to wait for the next.
  chain(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "added 2"}));
}

}  // namespace
}  // namespace nocturo

/*
 * Drives a TestGame and checks how events, application changes, pausing and bridge messages reach
 * their receivers. The event tests share one bus, reached through Instance(), and Listeners that
 * note the keys they hear. A Listener may carry a reaction that changes the bus or samples the
 * time scale while an event is being sent.
 */
#include <gmock/gmock.h>

#include "engine/bridge.h"
#include "host/app_lifecycle.h"
#include "kit/app/orvane_system.h"
#include "kit/app/ov_app_state.h"
#include "kit/app/sound_pause_components.h"
#include "support/test_game.h"

namespace nocturo {
namespace {

using enum TGlobalEvents;
using enum TEventLayer::LayerEnum;
using testing::ElementsAre;

struct Listener {
  // The key is noted before the reaction runs, so a listener that unsubscribes itself in its
  // reaction still counts the event.
  void Hear(int key, const EventParams&) {
    keys.push_back(key);
    if (reaction) reaction();
  }
  OnEvent Ear() { return {this, &Listener::Hear}; }

  std::vector<int> keys;
  Action reaction;
};

class EventsTest : public testing::Test {
 protected:
  EventsTest() { game.OpenXml("<scene/>"); }
  // Runs before the members are destroyed, while the listeners that the bus points to still exist.
  ~EventsTest() override { bus.CleanUpAll(); }

  TestGame game;
  GameEventMgr& bus = GameEventMgr::Instance();
  Listener a, b, c, d;
};

TEST_F(EventsTest, AListenerHearsItsOwnEventOnceUntilItUnsubscribes) {
  EXPECT_TRUE(bus.Subscribe(PAUSE_GAME, a.Ear(), AUDIO_EVT));
  EXPECT_FALSE(bus.Subscribe(PAUSE_GAME, a.Ear(), AUDIO_EVT));
  EXPECT_TRUE(game.log.Has("Already Register Same Event:PAUSE_GAME"));

  EXPECT_FALSE(bus.Send(PAUSE_GAME, UI_EVT));
  EXPECT_TRUE(bus.Send(PAUSE_GAME, AUDIO_EVT));
  bus.Unsubscribe(PAUSE_GAME, a.Ear(), AUDIO_EVT);
  // Send still succeeds after the last listener has left, so true does not mean that anybody
  // heard.
  EXPECT_TRUE(bus.Send(PAUSE_GAME, AUDIO_EVT));
  EXPECT_THAT(a.keys, ElementsAre(132072));
}

TEST_F(EventsTest, ALayersRangeIsClosedAtBothEnds) {
  EXPECT_TRUE(bus.Subscribe(65536, a.Ear(), UI_EVT));
  EXPECT_FALSE(bus.Subscribe(65537, a.Ear(), UI_EVT));
  EXPECT_TRUE(game.log.Has("键值超出TEventLayer的极限范围:65537"));
  bus.Subscribe(1, a.Ear(), AUDIO_EVT);

  bus.CleanUp(UI_EVT);
  EXPECT_FALSE(bus.Send(65536, UI_EVT));
  EXPECT_TRUE(bus.Send(1, AUDIO_EVT));
}

TEST_F(EventsTest, ListenersMayChangeTheListWhileItFires) {
  for (Listener* listener : {&a, &b, &c}) bus.Subscribe(1, listener->Ear(), KERNEL_EVT);
  a.reaction = [&] {
    bus.Unsubscribe(1, a.Ear(), KERNEL_EVT);
    bus.Unsubscribe(1, b.Ear(), KERNEL_EVT);
  };
  c.reaction = [&] {
    bus.Subscribe(1, d.Ear(), KERNEL_EVT);
    bus.CleanUpAll();
  };
  // In this one Send, a removes itself and b, so b is passed over; c adds d and clears the bus,
  // yet d still hears this round.
  bus.Send(1, KERNEL_EVT);
  EXPECT_THAT((std::vector{a.keys.size(), b.keys.size(), c.keys.size(), d.keys.size()}), ElementsAre(1, 0, 1, 1));
}

TEST_F(EventsTest, BoundActionsRunWhenTheApplicationLeavesAndReturns) {
  std::string heard;
  OVAppState& state = OVAppState::Instance();
  state.BindEvent_OnGameInBackgroud([&] { heard += "left "; }, "game");
  // The next binding replaces this one, as it has the same event and name.
  state.BindEvent_OnGameIsFocused([&] { heard += "replaced "; }, "game");
  state.BindEvent_OnGameIsFocused([&] { heard += "back"; }, "game");
  game.OpenXml("<scene/>");

  game.engine.SetFocused(false);
  game.engine.SetFocused(true);
  EXPECT_EQ(heard, "");
  LeaveApp(game.engine);
  ReturnToApp(game.engine);
  EXPECT_EQ(heard, "left back");

  state.UnBindEvent("game");
  LeaveApp(game.engine);
  ReturnToApp(game.engine);
  EXPECT_EQ(heard, "left back");
}

TEST_F(EventsTest, PausingTwiceStillRestoresTimeAndSound) {
  game.OpenXml(R"(<scene><AudioSource/><SoundPauseComponents CAudiosources="AudioSource"/></scene>)");
  // An empty entry, which pausing has to step over.
  FindComponent<SoundPauseComponents>()->CAudiosources.emplace_back();
  const AudioSource& source = *FindComponent<AudioSource>();
  std::vector<float> scalesHeard;
  a.reaction = [&] { scalesHeard.push_back(Time().timeScale); };
  bus.Subscribe(PAUSE_GAME, a.Ear(), AUDIO_EVT);
  bus.Subscribe(LIVE_GAME, a.Ear(), AUDIO_EVT);
  Time().timeScale = 0.5f;

  OrvaneSystem::SetGamePauseActive(true);
  OrvaneSystem::SetGamePauseActive(true);
  EXPECT_TRUE(OrvaneSystem::IsGamePause());
  EXPECT_EQ(source.Pitch(), 0);
  OrvaneSystem::SetGamePauseActive(false);
  EXPECT_EQ(source.Pitch(), 1);
  // The first pause is heard at 0.5, before time stops, the second at 0, and the return once 0.5
  // is back. The second pause must not store its 0 as the scale to restore.
  EXPECT_THAT(scalesHeard, ElementsAre(0.5f, 0, 0.5f));
}

struct Mailbox : Component {
  static void Describe(Schema<Mailbox>& is) { is.Handler("Receive", &Mailbox::Receive); }
  void Receive(std::string text) { letters += text; }

  std::string letters;
};

TEST_F(EventsTest, MessagesFromTheBridgeArriveOnceAndInOrderAtTheNextStep) {
  const Mailbox& mailbox = CreateObject("box").Add<Mailbox>();
  PostBridgeMessage("box", "Receive", "a");
  PostBridgeMessage("gone", "Receive", "x");
  PostBridgeMessage("box", "Receive", "b");
  EXPECT_EQ(mailbox.letters, "");
  // Steps twice, so that a message delivered again would show as more than "ab".
  game.Step(2);
  EXPECT_EQ(mailbox.letters, "ab");
}

}  // namespace
}  // namespace nocturo

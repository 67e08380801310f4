/*
 * Checks how scenes written in XML are built, run, changed and torn down, and how faults in them
 * are reported. The tests open a scene, act on its objects through the game, step frames and
 * compare the outcome with a diary of life-cycle calls, with references or with the finished
 * frame. Destruction and the sorting of layers wait for the end of a frame, so it matters where
 * Step stands between a change and its check. TakeDiary empties the diary as it reads it, and the
 * lists are exact, so an extra call fails a test just as a missing one does.
 */
#include "engine/engine.h"
#include "engine/scene/on_destroy_callback.h"
#include "engine/scene/singleton.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "probe.h"

namespace nocturo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using SceneTest = EngineTest;

// The object a names b before b appears in the XML, yet a's create already sees it, so names are
// resolved once both objects exist. The calls come in passes over the scene: both creates, both
// enables, then both starts. The hidden object leaves no entry at all.
TEST_F(SceneTest, EverythingIsResolvedAndEnabledBeforeTheFirstStart) {
  game.OpenXml(R"(<scene>
    <object name="a"><Probe partner="b"/></object>
    <object name="b"><Probe/></object>
    <object name="late" shown="false"><Probe/></object>
  </scene>)");
  EXPECT_THAT(Probe::TakeDiary(),
              ElementsAre("a.create with b", "b.create", "a.enable", "b.enable", "a.start", "b.start"));

  // Create and start belong to the first showing. Hiding and showing again adds just disable and
  // enable, and the second Step is there to bring out a repeated start if there were one.
  game.Get("late").Show();
  game.Step();
  game.Get("late").Hide();
  game.Get("late").Show();
  game.Step();
  EXPECT_THAT(Probe::TakeDiary(),
              ElementsAre("late.create", "late.enable", "late.start", "late.disable", "late.enable"));
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
  Open(R"(<object name="parent"><object name="child"><Probe/></object></object>)");
  const Ref<Object> child = game.Get("child");
  const Ref<Probe> probe = child->Get<Probe>();
  int callbacks = 0;
  OnDestroyCallbackExtensions::AddOnDestroyCallback(*child, [&] { ++callbacks; });

  game.Get("parent").Destroy();
  EXPECT_TRUE(child);
  game.Step();
  // A new object with a Probe is made before the references are checked. A reference that knew
  // only its slot would now find something alive there again.
  CreateObject("takes the freed slot").Add<Probe>();
  EXPECT_FALSE(child);
  EXPECT_FALSE(probe);
  EXPECT_EQ(callbacks, 1);
  // Using an emptied reference throws, so a stale one shows itself at the point of use.
  EXPECT_THROW(child->Hide(), std::logic_error);
}

TEST_F(SceneTest, OnlyKeptObjectsSurviveALoad) {
  game.AddFile("scenes/next.xml", "<scene/>");
  Open(R"(<object name="kept"><Probe/></object><object name="gone"><Probe/></object>)");
  game.Get("kept").KeepAcrossLoads();

  // The load is spread over frames: it is still under way after one Step and has finished by the
  // sixth.
  const auto load = LoadSceneAsync("next");
  game.Step();
  EXPECT_FALSE(load->isDone);
  game.Step(5);
  EXPECT_TRUE(load->isDone);
  EXPECT_EQ(ActiveSceneName(), "next");
  // The object kept has neither a disable nor a destroy here, and the next scene is empty, so what
  // Find answers is the object carried over and not a new one.
  EXPECT_THAT(Probe::TakeDiary(), ElementsAre("gone.disable", "gone.destroy"));
  EXPECT_TRUE(Find("kept"));
}

TEST_F(SceneTest, PrefabsResolveTheirOwnNamesAndRepeatsLayOutRows) {
  game.AddFile("scenes/prefabs/pair.xml", R"(<prefab art="m01_door1"><object>
    <Probe partner="half"/><object name="half" picture="$art"/><slot name="extra"><object name="usual"/></slot>
  </object></prefab>)");
  // With two columns, p1 lies at 10 20, p2 one step across at 110 20, and p3 wraps to the next row
  // at 10 70. Each use of the prefab holds an object called half, so the partner must be looked
  // for inside its own copy.
  Open(R"(<repeat count="3" from="1" step="100 50" columns="2"><prefab use="pair" name="p$i" at="10 20"/></repeat>
    <page/><page name="second"><prefab use="pair" name="own" art="m02_door2"><object slot="extra" name="given"/></prefab></page>)");

  EXPECT_EQ(game.Get("p2").position, (Vec2{110, 20}));
  EXPECT_EQ(game.Get("p3").position, (Vec2{10, 70}));
  EXPECT_EQ(game.Get("second").position, (Vec2{640, 0}));
  EXPECT_TRUE(game.Get("p1").Child("usual"));
  // What fills a slot replaces the slot's usual content and does not join it.
  EXPECT_FALSE(game.Get("own").Child("usual"));
  EXPECT_TRUE(game.Get("own").Child("given"));
  // The art given where the prefab is used wins over m01_door1, the value the prefab itself sets.
  EXPECT_EQ(game.Get("own").Child("half")->Require<Image>().picture.Name(), "m02_door2");
}

TEST_F(SceneTest, FaultsInContentAreNamedWithFileAndLine) {
  game.AddFile("scenes/prefabs/loop.xml", R"(<prefab><prefab use="loop"/></prefab>)");
  // The second of each pair is a part of the message that must appear. The last has no file and
  // line, since that fault is expected by its wording alone.
  const std::pair<const char*, const char*> cases[] = {
      {"<object", "bad.xml:2: malformed XML"},
      {"<Prob/>", "bad.xml:2: unknown component \"Prob\""},
      {"<objet/>", "bad.xml:2: unknown element <objet>"},
      {"<Probe partnr='x'/>", "bad.xml:2: unknown field \"partnr\" of Probe"},
      {"<object colour='#ffffff'/>", "bad.xml:2: unknown field \"colour\" of Object"},
      {"<Probe partner='x'/>", "bad.xml:2: unknown object \"x\""},
      {"<Probe/><object tap='Probe.Nope'/>", "bad.xml:2: unknown handler \"Nope\" of Probe"},
      {"<object tap='Probe.Note'/>", "bad.xml:2: the scene has no component \"Probe\""},
      {"<object picture='m00'/>", "bad.xml:2: unknown picture \"m00\""},
      {"<AudioSource clip='s_none'/>", "bad.xml:2: unknown sound \"s_none\""},
      {"<prefab use='none'/>", "bad.xml:2: unknown prefab \"none\""},
      {"<object at='1 two'/>", "bad.xml:2: \"at\" needs x and y"},
      {"<object collider='picture'/>", "bad.xml:2: a collider needs a picture"},
      {"<prefab use='loop'/>", "a prefab uses itself"},
  };
  for (const auto& [xml, message] : cases) {
    game.AddFile("scenes/bad.xml", std::string("<scene>\n") + xml + "</scene>");
    EXPECT_THAT([&] { game.engine.world.BuildDetached("bad"); }, ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

class Found : public SceneSingleton<Found> {};

// Counts its set-up calls, which tells an instance found in a scene (0) from one that Instance
// made itself (1).
class Made : public SingletonMono<Made> {
 public:
  void OnSingletonInit() override { ++inits; }
  int inits = 0;
};

TEST_F(SceneTest, SingletonsFollowTheirOwnRules) {
  Open("");
  EXPECT_FALSE(Found::Instance());
  EXPECT_TRUE(game.log.Has("Found is nothing"));
  const Found& found = CreateObject("found").Add<Found>();
  EXPECT_EQ(Found::Instance(), &found);

  // One that a scene holds is adopted as it is, and goes with the scene.
  const Made& adopted = CreateObject("adopted").Add<Made>();
  EXPECT_EQ(&Made::Instance(), &adopted);
  EXPECT_EQ(adopted.inits, 0);

  // The new scene takes both instances away. Found is then nothing again, while asking for Made
  // creates one, which has to outlast the next Open as the same object with its set-up run once.
  Open("");
  EXPECT_FALSE(Found::Instance());
  const Ref<Made> made = Made::Instance();
  Open("");
  EXPECT_EQ(&Made::Instance(), made.Get());
  EXPECT_EQ(made->Owner().name, "[Singleton]Made");
  EXPECT_EQ(made->inits, 1);
}

// Writes down whose frame step ran.
class Ticker : public Component {
 public:
  static void Describe(Schema<Ticker>&) {}
  void OnFrame() override { ticks.push_back(Owner().name); }
  // Shared by all Tickers, so that one list shows the order across objects. It also outlives a
  // game, so it has to be cleared before each frame that is looked at.
  static inline std::vector<std::string> ticks;
};

// What runs each frame, and what the view is made from, are looked for again whenever the scene changes.
TEST(FrameTest, StepsAndViewFollowWhatIsShownAddedAndReordered) {
  // Ticker belongs to this test, so it is handed to the game for the XML to be able to name it.
  TestGame game(ComponentsWith<Ticker>());
  game.OpenXml(R"(<scene>
    <object name="a"><Ticker/></object>
    <object name="b"><Image/><Ticker/><object name="c"><Ticker/></object></object>
    <object name="red" shown="false"><Camera backgroundColor="#ff0000"/></object>
    <object name="blue"><Camera backgroundColor="#0000ff"/></object>
  </scene>)");
  const auto frame = [&] {
    Ticker::ticks.clear();
    game.Step();
    return Ticker::ticks;
  };
  EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
  EXPECT_EQ(Screen().background.r, 0);

  // Hiding b silences c as well, which lies inside it. With both cameras shown, the view is red's,
  // the earlier of the two in the scene.
  game.Get("b").Hide();
  game.Get("red").Show();
  EXPECT_THAT(frame(), ElementsAre("a"));
  EXPECT_EQ(Screen().background.r, 1);

  // Layers are sorted at the end of a frame.
  game.Get("b").Show();
  game.Get("a").SetLayer(1);
  EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(frame(), ElementsAre("b", "c", "a"));

  // A second Ticker on the same object runs in its own right, so c is noted twice.
  game.Get("c").Add<Ticker>();
  game.Get("red").Destroy();
  EXPECT_THAT(frame(), ElementsAre("b", "c", "c", "a"));
  EXPECT_EQ(Screen().background.r, 0);
}

// Where objects lie and what draws is kept from frame to frame; after each change the frame still equals one placed
// afresh.
TEST(FrameTest, KeptPlacementsFollowWhatChanges) {
  TestGame game;
  game.OpenXml(R"(<scene>
    <object name="a" fill="#ff0000" rect="0 0 100 100"/>
    <object name="panel" alpha="1"><Clip rect="0 0 300 300"/>
      <object name="b" fill="#00ff00" rect="50 50 400 100" button="true"/>
      <object name="c" fill="#0000ff" rect="0 200 100 100" shown="false"/>
    </object>
  </scene>)");
  // The changes build on each other and must keep this order: c is shown first, d is added to it
  // later, and d's image is switched off after that.
  const std::vector<std::function<void()>> changes = {
      [&] { game.Get("c").Show(); },
      [&] { game.Get("a").SetLayer(1); },
      [&] { game.Get("a").Hide(); },
      [&] {
        Image& image = game.Get("c").AddChild("d").Add<Image>();
        image.solid = true;
        image.rect = Rect{0, 0, 20, 20};
      },
      [&] { game.Get("c").Require<Image>().Destroy(); },
      [&] { game.Get("d").Require<Image>().SetEnabled(false); },
      [&] {
        // The point lies within b, which spans 50 to 450 across and 50 to 150 down, so the button
        // is pressed and looks different.
        game.engine.PointerDown({100, 100}, 0);
      },
      [&] { game.Get("panel").Require<CanvasGroup>().alpha = 0.5f; },
      [&] { game.Get("panel").Require<Clip>().rect.width = 200; },
  };
  DrawList before = game.engine.BuildFrame();
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    changes[i]();
    game.Step();
    const DrawList kept = game.engine.BuildFrame();
    // A change that left the frame as it was would make the comparison below prove nothing.
    EXPECT_NE(kept, before);
    // An empty placer forces the next build to work everything out anew. That build also fills it
    // again, so the following change once more meets kept placements.
    game.engine.placer = Placer();
    EXPECT_EQ(kept, game.engine.BuildFrame());
    before = kept;
  }
}

}  // namespace
}  // namespace nocturo

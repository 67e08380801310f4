/*
 * Tries the game from the outside: a window on a virtual desktop takes scripted mouse and key
 * input, and the finished executable is started with something missing. In the window test a scene
 * component records the events that reach it, and the record is compared once the game loop has
 * ended. The step pacer is fed made-up times, so its test needs no window.
 */
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include <cstdlib>

#include "desktop/virtual_desktop.h"
#include "engine/ui/widgets.h"
#include "host/window/game_loop.h"
#include "host/window/step_pacer.h"
#include "support/fixture_content.h"
#include "support/process.h"
#include "support/test_game.h"

namespace nocturo {
namespace {

using namespace std::chrono_literals;

constexpr char kScene[] = R"(<scene>
  <object name="view">
    <Clip rect="0 0 640 800"/><ScrollView content="room" contentSize="1280 800" inertia="false"/>
    <object name="room" fill="#ffe9c0" rect="0 0 1280 800" hit="true">
      <object picture="app_icon" at="700 400" tap="Witness.Tap"/>
    </object>
  </object>
  <object name="field" at="320 900" text=""><InputField textView="field" onSubmit="Witness.Submit"/></object>
  <Witness/>
</scene>)";

// Notes what arrives, and quits after the typing or when nothing does.
struct Witness : Component {
  static void Describe(Schema<Witness>& is) {
    is.Handler("Tap", &Witness::Tap);
    is.Handler("Submit", &Witness::Submit);
  }
  void Tap() { events.push_back("tap"); }
  void Submit() {
    events.push_back(FindComponent<InputField>()->text);
    Engine::Current().RequestQuit();
  }
  void OnFrame() override {
    if (Time().now > 20) Engine::Current().RequestQuit();
  }
  void OnApplicationQuit() override { events.push_back("quit"); }

  std::vector<std::string> events;
};

class WindowTest : public testing::TestWithParam<const char*> {
 protected:
  // The test's body builds the host after this, so the driver is already chosen by then. The 1
  // overwrites the value left by the previous parameter.
  void SetUp() override { setenv("SDL_RENDER_DRIVER", GetParam(), 1); }

  VirtualDesktop desktop;
#ifdef __SANITIZE_ADDRESS__
  // The system's D-Bus and OpenGL libraries never free what they take when a window opens.
  __lsan::ScopedDisabler systemLeaks;
#endif
};

TEST_P(WindowTest, TakesDragsTapsAndTyping) {
  const FixtureContent content(kScene);
  const TemporaryFolder saves;
  DesktopHost host("test", content.Path(), saves.Path());
  Engine engine(host, ComponentsWith<Witness>(), 1);
  // The script's mouse positions are fixed numbers and fit only a window of this size.
  ASSERT_EQ(host.window.PixelSize(), kDesignSize);

  // The drag brings the picture from beyond the right edge to the middle.
  const Process hand({"sh", "-c",
                      "xdotool sleep 0.5 mousemove 600 482 mousedown 1 mousemove 400 482 mousemove 220 482 mouseup 1 "
                      "sleep 0.2 mousemove 400 482 click 1 key a b x BackSpace Return"});
  GameLoop(host, engine).Run("boot");
  EXPECT_THAT(FindComponent<Witness>()->events, testing::ElementsAre("tap", "ab", "quit"));
}

INSTANTIATE_TEST_SUITE_P(Drivers, WindowTest, testing::Values("software", "opengl"),
                         [](const auto& driver) { return driver.param; });

TEST(Executable, SaysInOneLineWhatItLacks) {
  const TemporaryFolder folder;
  const std::string game = kGame;
  const std::string strayCopy = folder.Path() / "nocturo";
  std::filesystem::copy_file(game, strayCopy);
  // Neither run has a display, since env -i empties the environment. The stray copy must still
  // name the content, so that is looked for first.
  for (const auto& [program, lack] : {std::pair{game, "no display"}, {strayCopy, "content"}}) {
    const ProcessResult result = RunProcess({"env", "-i", program});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.errors, testing::HasSubstr(lack));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1);
  }
}

TEST(StepPacer, MakesUpForASlowFrameButNotForAStall) {
  const StepPacer::Moment start;
  StepPacer pacer(start);
  int steps = 0;
  // These 23 calls must add up to 60 steps, so a late call has to return several at once.
  for (auto time = 0ms; time <= 990ms; time += 45ms) steps += pacer.TakeSteps(start + time);
  EXPECT_EQ(steps, 60);
  EXPECT_EQ(pacer.TakeSteps(start + 9s), StepPacer::kMostStepsAtOnce);
  // One millisecond later nothing is due: what the cap cut off after the stall is dropped, not
  // carried over.
  EXPECT_EQ(pacer.TakeSteps(start + 9s + 1ms), 0);
}

}  // namespace
}  // namespace nocturo

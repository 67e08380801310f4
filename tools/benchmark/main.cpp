// Measures what the README's table of figures reports. Run it on a quiet machine.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <set>

#include "app/components.h"
#include "desktop/virtual_desktop.h"
#include "engine/base/log.h"
#include "host/window/game_loop.h"
#include "text/const.h"

namespace nocturo {
namespace {

namespace fs = std::filesystem;

double MillisecondsOf(const Action& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// "VmRSS:" is what the process holds now, "VmHWM:" the most that it has held.
double MebibytesOf(pid_t process, std::string_view figure) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word == figure) status >> kibibytes;
  }
  return kibibytes / 1024;
}

std::set<std::string> SceneNames() {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(FindContentFolder() / "scenes")) {
    if (entry.is_regular_file() && entry.path().stem() != kBootScene) names.insert(entry.path().stem());
  }
  return names;
}

// The album and the library are at their largest when everything has been earned.
void EarnEverything() {
  for (int number = 0; number <= 45; ++number) {
    for (const char* prefix : {Const::CLEARED_SCENE_, Const::SHOWED_CL_, Const::SHOWED_GO_}) {
      Prefs().SetInt(prefix + std::to_string(number), 1);
    }
  }
  for (const auto& [index, name] : Const::ItemDicToName) Prefs().SetInt(Const::ITEM_ + name, 1);
  for (const char* key : {Const::SHOW_HOWTO, Const::RETRY_SP_BATTLE}) Prefs().SetInt(key, 1);
  Prefs().Save();
}

struct Launch {
  double milliseconds;
  double mebibytes;
};

Launch TimeLaunch(const VirtualDesktop& desktop, const std::vector<std::string>& command) {
  const auto isDrawn = [&] { return desktop.ColorAt({20, 20}) != 0; };
  Eventually([&] { return !isDrawn(); });
  std::unique_ptr<Process> program;
  const double milliseconds = MillisecondsOf([&] {
    program = std::make_unique<Process>(command);
    if (!Eventually(isDrawn)) throw std::runtime_error(command.front() + " drew nothing");
  });
  return {milliseconds, MebibytesOf(program->Id(), "VmHWM:")};
}

// Answers the bare program's memory.
double MeasureLaunch(const VirtualDesktop& desktop) {
  const fs::path programs = ExecutablePath().parent_path();
  std::vector<double> bareTimes;
  std::vector<double> gameTimes;
  Launch bare{};
  for (int round = 0; round < 11; ++round) {
    bare = TimeLaunch(desktop, {programs / "bare_window", FindContentFolder() / "pictures/ui_title_card.png"});
    bareTimes.push_back(bare.milliseconds);
    gameTimes.push_back(TimeLaunch(desktop, {programs / "nocturo"}).milliseconds);
  }
  fmt::print("launch to first frame: {:.0f} ms, {:.2f} times the bare program's {:.0f} ms\n", Median(gameTimes),
             Median(gameTimes) / Median(bareTimes), Median(bareTimes));
  return bare.mebibytes;
}

void MeasureStillRoom(DesktopHost& host, Engine& engine) {
  constexpr std::int64_t kFirstFrame = 180;  // the music has faded in by then
  constexpr std::int64_t kFrames = 600;
  std::clock_t cpuAtStart = 0;
  std::int64_t drawnAtStart = 0;
  const CallbackId watch = engine.stepping.Add([&] {
    if (engine.clock.frame == kFirstFrame) {
      cpuAtStart = std::clock();
      drawnAtStart = host.window.FramesDrawn();
    }
    if (engine.clock.frame == kFirstFrame + kFrames) engine.RequestQuit();
  });
  GameLoop(host, engine).Run("stage1");
  engine.stepping.Remove(watch);
  const double cpuSeconds = static_cast<double>(std::clock() - cpuAtStart) / CLOCKS_PER_SEC;
  fmt::print("a still room with music: {} frames drawn, {:.1f}% of a core\n", host.window.FramesDrawn() - drawnAtStart,
             100 * cpuSeconds / (kFrames * kStepSeconds));
}

// The mean cost of a step and its draw list over ten seconds, with a tap now and then.
void MeasureFrames(Engine& engine) {
  constexpr int kFrames = 600;
  std::pair<double, std::string> busiest;
  for (const std::string& scene : SceneNames()) {
    engine.Open(scene);
    engine.BuildFrame();
    const double total = MillisecondsOf([&] {
      for (int frame = 0; frame < kFrames; ++frame) {
        if (scene == Const::SCENE_SP_Battle && frame % 6 == 0) {
          engine.PointerDown({320, 600}, 0);
          engine.PointerUp({320, 600}, 0);
        }
        engine.Step();
        engine.BuildFrame();
      }
    });
    busiest = std::max(busiest, {total / kFrames, scene});
  }
  fmt::print("logic and draw list in the busiest scene ({}): {:.2f} ms a frame\n", busiest.second, busiest.first);
}

void MeasureLoads(DesktopHost& host, Engine& engine, double bareMebibytes) {
  constexpr int kLoads = 1000;
  std::map<std::string, std::vector<double>> timesByScene;
  std::vector<double> times;
  std::vector<double> memoryAfterRounds;
  while (times.size() < kLoads) {
    for (const std::string& scene : SceneNames()) {
      times.push_back(MillisecondsOf([&] {
        engine.Open(scene);
        host.window.Show(engine.BuildFrame());
      }));
      timesByScene[scene].push_back(times.back());
      engine.Step();
    }
    memoryAfterRounds.push_back(MebibytesOf(getpid(), "VmRSS:"));
  }
  std::pair<double, std::string> slowest;
  for (const auto& [scene, its] : timesByScene) slowest = std::max(slowest, {std::ranges::max(its), scene});
  fmt::print("a scene load up to its first frame: median {:.0f} ms, worst {:.0f} ms ({}), the full album {:.0f} ms\n",
             Median(times), slowest.first, slowest.second, Median(timesByScene[Const::SCENE_ALBUM]));
  fmt::print(
      "memory: at most {:.0f} MiB, against the bare program's {:.0f}; {:.0f} MiB after {} loads, {:.0f} after {}\n",
      MebibytesOf(getpid(), "VmHWM:"), bareMebibytes, memoryAfterRounds[1], 2 * timesByScene.size(),
      memoryAfterRounds.back(), times.size());
}

void MeasureContent() {
  std::uintmax_t bytes = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(FindContentFolder())) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  fmt::print("baked content: {:.1f} MB\n", static_cast<double>(bytes) / 1e6);
}

void Measure() {
  const VirtualDesktop desktop;
  const TemporaryFolder saves;
  setenv("XDG_DATA_HOME", saves.Path().c_str(), 1);
  const double bareMebibytes = MeasureLaunch(desktop);

  DesktopHost host("benchmark", FindContentFolder(), saves.Path());
  Engine engine(host, GameComponents(), 1);
  SetLogEnabled(false);
  EarnEverything();
  MeasureStillRoom(host, engine);
  MeasureFrames(engine);
  MeasureLoads(host, engine, bareMebibytes);
  MeasureContent();
}

}  // namespace
}  // namespace nocturo

int main() {
  try {
    nocturo::Measure();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

// Measures what the README's table of figures reports. Run it on a quiet machine.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <set>

#include "app/components.h"
#include "desktop/virtual_desktop.h"
#include "engine/base/log.h"
#include "host/window/game_loop.h"
#include "playtest/command.h"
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

// The processor time that the process has taken so far, in all its threads.
double ProcessorSeconds(pid_t process) {
  clockid_t clock = 0;
  timespec time{};
  if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0)
    throw std::runtime_error(fmt::format("the processor time of process {} cannot be read", process));
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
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

struct Rest {
  std::int64_t framesDrawn = 0;
  // Shares of one core, in per cent: the game's, and the X server's in showing its frames.
  double game = 0;
  double server = 0;

  double Total() const { return game + server; }
};

// The scene is left alone in the real window, with its music, and measured once it has settled.
Rest MeasureRest(const std::string& scene, const std::string& size) {
  constexpr std::int64_t kSettling = 180;  // the music has faded in by then
  // Music is decoded in rounds, up to twelve seconds ahead once fewer than four are, which its thread looks at twice a
  // second: 8 to 8.7 s of music apart, a little more here, where the silent sound device falls a few per cent behind
  // the clock. A round takes a few hundredths of a second, so ten seconds always hold a whole one.
  constexpr std::int64_t kFrames = 600;
  const Vec2 windowSize = ParseSize(size);
  const VirtualDesktop desktop(fmt::format("{}x{}", windowSize.x + 100, windowSize.y + 100));
  const TemporaryFolder saves;
  DesktopHost host("benchmark", FindContentFolder(), saves.Path());
  Engine engine(host, GameComponents(), 1);
  SetLogEnabled(false);
  EarnEverything();
  host.window.Resize(windowSize);
  std::int64_t firstFrame = -1;
  double game = 0;
  double server = 0;
  std::int64_t drawn = 0;
  const CallbackId watch = engine.stepping.Add([&] {
    if (firstFrame < 0) firstFrame = engine.clock.frame;
    if (engine.clock.frame == firstFrame + kSettling) {
      if (host.window.PixelSize() != windowSize) throw std::runtime_error("the window did not take the size " + size);
      game = ProcessorSeconds(getpid());
      server = ProcessorSeconds(desktop.ServerId());
      drawn = host.window.FramesDrawn();
    }
    if (engine.clock.frame == firstFrame + kSettling + kFrames) {
      game = ProcessorSeconds(getpid()) - game;
      server = ProcessorSeconds(desktop.ServerId()) - server;
      drawn = host.window.FramesDrawn() - drawn;
      engine.RequestQuit();
    }
  });
  GameLoop(host, engine).Run(scene);
  engine.stepping.Remove(watch);
  const auto share = [](double seconds) { return 100 * seconds / (kFrames * kStepSeconds); };
  return {drawn, share(game), share(server)};
}

std::string Describe(const Rest& rest) {
  return fmt::format("{} frames drawn, {:.1f}% of a core: {:.1f}% the game, {:.1f}% the display server",
                     rest.framesDrawn, rest.Total(), rest.game, rest.server);
}

// Each scene in a process and on a screen of its own, a few at a time.
void MeasureScenesAtRest(const std::vector<std::string>& sizes) {
  constexpr std::size_t kAtOnce = 3;
  const std::set<std::string> scenes = SceneNames();
  std::map<std::string, std::map<std::string, Rest>> restBySize;
  std::vector<std::pair<std::string, std::string>> runs;
  for (const std::string& scene : scenes) {
    for (const std::string& size : sizes) runs.emplace_back(scene, size);
  }
  for (std::size_t first = 0; first < runs.size(); first += kAtOnce) {
    std::vector<std::unique_ptr<Process>> batch;
    for (std::size_t run = first; run < std::min(first + kAtOnce, runs.size()); ++run) {
      batch.push_back(std::make_unique<Process>(
          std::vector<std::string>{ExecutablePath(), "--rest", runs[run].first, "--size", runs[run].second}));
    }
    for (std::size_t run = first; run < first + batch.size(); ++run) {
      const ProcessResult result = batch[run - first]->Wait();
      Rest rest;
      if (result.exitCode != 0 ||
          std::sscanf(result.output.c_str(), "%*s %ld frames drawn, %*f%% of a core: %lf%% the game, %lf%%",
                      &rest.framesDrawn, &rest.game, &rest.server) != 3) {
        throw std::runtime_error(
            fmt::format("{} at {} could not be measured: {}", runs[run].first, runs[run].second, result.errors));
      }
      restBySize[runs[run].second][runs[run].first] = rest;
    }
  }
  for (const std::string& scene : scenes) {
    std::string line = fmt::format("  {:<14}", scene);
    for (const std::string& size : sizes) {
      const Rest& rest = restBySize[size][scene];
      line += fmt::format("  {}: {:>3} frames, {:4.1f} + {:3.1f} = {:4.1f}%", size, rest.framesDrawn, rest.game,
                          rest.server, rest.Total());
    }
    fmt::print("{}\n", line);
  }
  for (const std::string& size : sizes) {
    std::vector<double> totals;
    std::vector<double> games;
    std::vector<double> servers;
    std::pair<double, std::string> worst;
    int still = 0;
    for (const auto& [scene, rest] : restBySize[size]) {
      totals.push_back(rest.Total());
      games.push_back(rest.game);
      servers.push_back(rest.server);
      worst = std::max(worst, {rest.Total(), scene});
      still += rest.framesDrawn == 0;
    }
    const Rest& worstRest = restBySize[size][worst.second];
    fmt::print(
        "every scene at rest at {}, with music, the game and the display server together: worst {:.1f}% of a core "
        "({}: {:.1f}% + {:.1f}%), median {:.1f}% (the game's alone {:.1f}%, the server's {:.1f}%); {} of {} draw no "
        "frame\n",
        size, worst.first, worst.second, worstRest.game, worstRest.server, Median(totals), Median(games),
        Median(servers), still, totals.size());
  }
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
  MeasureScenesAtRest({"640x1136", "1080x1920"});
  MeasureFrames(engine);
  MeasureLoads(host, engine, bareMebibytes);
  MeasureContent();
}

}  // namespace
}  // namespace nocturo

// With no argument it measures everything. "--rest SCENE [--size WIDTHxHEIGHT]" measures one scene at rest, by
// default at the design size; "--rest all" measures every scene that way.
int main(int argc, char** argv) {
  try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.empty()) {
      nocturo::Measure();
    } else if (words.size() >= 2 && words[0] == "--rest") {
      const std::string size = words.size() == 4 && words[2] == "--size" ? words[3] : "640x1136";
      if (words[1] == "all") {
        nocturo::MeasureScenesAtRest({size});
      } else {
        fmt::print("{}: {}\n", words[1], nocturo::Describe(nocturo::MeasureRest(words[1], size)));
      }
    } else {
      std::cerr << "usage: benchmark [--rest SCENE|all [--size WIDTHxHEIGHT]]\n";
      return 2;
    }
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

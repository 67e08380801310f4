#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/components.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "host/folders.h"
#include "host/headless_host.h"

namespace nocturo {

// Collects the log for as long as it lives.
class CapturedLog {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  CapturedLog();
  ~CapturedLog();
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  // The number of lines that contain the text.
  int Count(std::string_view text) const;
  bool Has(std::string_view text) const { return Count(text) > 0; }

  std::vector<Line> lines;
};

// Every scene of the game, the boot scene too, in order.
std::vector<std::string> SceneNames();

// The game's components, and a test's own.
template <class... Extra>
ComponentRegistry ComponentsWith() {
  ComponentRegistry registry = GameComponents();
  registry.Add<Extra...>();
  return registry;
}

// The real engine with the built content, on a headless host with a save folder of its own. The window has the design
// size, so that pixels are design units.
//
//   TestGame game(ComponentsWith<Counter>());
//   game.OpenXml(R"(<scene><Counter/><object name="door" rect="0 0 99 99" tap="Counter.Add"/></scene>)");
//   game.Tap("door");
class TestGame {
 public:
  using Files = std::map<std::string, std::string>;

  // The files stand in for content from the start, which matters for those that the engine reads when it is made.
  explicit TestGame(ComponentRegistry registry = GameComponents(), Files files = {});

  // Adds or replaces a content file: "scenes/prefabs/lamp.xml", "settings/SoundData.xml".
  void AddFile(const std::string& path, std::string text) { host.storage.overlay[path] = std::move(text); }
  // These two open a scene and run its first frame.
  void Open(const std::string& scene);
  void OpenXml(std::string xml);

  void Step(int frames = 1);
  void Wait(double seconds);

  // A frame follows each pointer event.
  void Tap(Vec2 point);
  // Touches the middle of the object, whatever covers it.
  void Tap(std::string_view name) { Tap(CentreOf(name)); }
  void Drag(Vec2 from, Vec2 to, int frames = 6);

  // The first object of that name, shown or not. Throws if there is none.
  Object& Get(std::string_view name);
  Vec2 CentreOf(std::string_view name);

  // The effects started since the last call.
  std::vector<std::string> TakeSounds() { return std::exchange(host.speaker.effects, {}); }
  std::string Music() const { return host.speaker.Music(); }
  Bitmap Screenshot() { return host.renderer.Capture(engine.BuildFrame()); }

  CapturedLog log;
  TemporaryFolder saveFolder;
  HeadlessHost host;
  Engine engine;
};

}  // namespace nocturo

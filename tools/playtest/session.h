#pragma once

#include <map>
#include <optional>
#include <set>

#include "host/headless_host.h"
#include "playtest/expectations.h"
#include "playtest/photographer.h"
#include "playtest/state_report.h"

namespace nocturo {

// One run of the game, from boot to quit, driven by commands.
class Session {
 public:
  struct Options {
    std::filesystem::path contentFolder;
    std::filesystem::path saveFolder;
    std::string scene;
    Vec2 size = kDesignSize;
    std::uint32_t seed = 1;
    // Before every action, and while the player waits, whether the tap areas cover what is drawn wherever the mask is
    // down; the check lets presses through the pictures of `seeThrough` objects.
    bool checkTapAreas = false;
    std::vector<std::string> seeThrough;
  };

  explicit Session(const Options& options);

  // The first scene opens just before the first command that needs it, so that `pref` and `open` can come before.
  // Answers the members that the command adds to "ok", and throws if it fails.
  Json Run(const std::string& line);
  void StoreFlag(const std::string& key, int value);
  void Quit();

  // Set by `restart`, which takes a new process: only that has fresh statics.
  bool WantsRestart() const { return wantsRestart; }
  Vec2 WindowSize() const { return engine.view.windowSize; }

 private:
  using Handler = std::function<void(Command&)>;

  void AddBasicCommands();
  void AddActions();
  void AddScriptWords();
  // What a player does; `expect sound` hears what follows the last of these.
  void AddAction(const std::string& word, Handler handler);
  void AddPointerEvent(const std::string& word, void (Engine::*event)(Vec2, int));
  void Open(const std::string& scene);
  void Boot();
  void CheckTapAreas();

  HeadlessHost host;
  std::vector<std::string> seeThrough;
  std::optional<std::set<std::string>> clues;  // read at the first check
  Engine engine;
  Player player{engine};
  Expectations expectations{engine, host.speaker, player};
  Photographer photographer{engine, host.renderer, player};
  std::map<std::string, Handler> handlers;
  std::string firstScene;
  Json answer;
  std::size_t soundsReported = 0;
  bool isBooted = false;
  bool wantsRestart = false;
};

}  // namespace nocturo

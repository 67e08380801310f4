#pragma once

#include <map>

#include "engine/engine.h"
#include "host/desktop_host.h"

namespace nocturo {

// Runs a game in the host's window. As on a phone, the game stands still while the player is in another application.
class GameLoop {
 public:
  GameLoop(DesktopHost& host, Engine& engine) : host(host), engine(engine) {}

  // Returns when the window is closed or the game asks to quit.
  void Run(const std::string& firstScene);

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_WindowEvent& event);
  void HandleMouseButton(const SDL_MouseButtonEvent& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandleKey(SDL_Keycode key);
  void SetAway(bool away);

  static constexpr int kMouseFinger = 0;

  DesktopHost& host;
  Engine& engine;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;
  int lastFinger = kMouseFinger;
  bool isAway = false;
};

}  // namespace nocturo

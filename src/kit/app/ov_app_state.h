#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kit/events/game_event_mgr.h"

namespace nocturo {

// Announces that the application has gone to the background or come back, and runs the actions bound to either.
class OVAppState : public SingletonMono<OVAppState> {
 public:
  // Reaching the instance is what brings the service to life.
  void Initialize() {}

  // An action replaces an earlier one of its name.
  void BindEvent_OnGameInBackgroud(Action action, const std::string& eventName);
  void BindEvent_OnGameIsFocused(Action action, const std::string& eventName);
  void UnBindEvent(const std::string& eventName);

  void OnCreate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override { isPause = paused; }
  void OnApplicationFocus(bool focused) override;

 private:
  using NamedAction = std::pair<std::string, Action>;
  using NamedActions = std::vector<NamedAction>;

  static void Bind(NamedActions& actions, Action action, const std::string& eventName);
  static void RunAll(NamedActions actions);

  void OnGameInBackground(int key, const EventParams& param);
  void OnGameIsFocused(int key, const EventParams& param);

  bool isPause = false;
  bool isFocus = false;
  NamedActions OnGameInBackgroudEvents;
  NamedActions OnGameIsFocusedEvents;
};

}  // namespace nocturo

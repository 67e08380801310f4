/*
 * Turns the application's pause and focus callbacks into bus events, and runs the named actions
 * when those events arrive. OnApplicationFocus only sends; the handlers subscribed in OnCreate log
 * the change and run the list that belongs to it. OnDestroy undoes the subscriptions and empties
 * both lists.
 */
#include "kit/app/ov_app_state.h"

#include <algorithm>

namespace nocturo {

void OVAppState::BindEvent_OnGameInBackgroud(Action action, const std::string& eventName) {
  Bind(OnGameInBackgroudEvents, std::move(action), eventName);
}

void OVAppState::BindEvent_OnGameIsFocused(Action action, const std::string& eventName) {
  Bind(OnGameIsFocusedEvents, std::move(action), eventName);
}

// Clears the name from both lists; an unknown name changes nothing.
void OVAppState::UnBindEvent(const std::string& eventName) {
  const auto isNamedSo = [&](const NamedAction& bound) { return bound.first == eventName; };
  std::erase_if(OnGameInBackgroudEvents, isNamedSo);
  std::erase_if(OnGameIsFocusedEvents, isNamedSo);
}

void OVAppState::OnCreate() {
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Subscribe(TGlobalEvents::APP_ISBACKGROUND, {this, &OVAppState::OnGameInBackground}, TEventLayer::KERNEL_EVT);
  bus.Subscribe(TGlobalEvents::APP_ISFOCUS, {this, &OVAppState::OnGameIsFocused}, TEventLayer::KERNEL_EVT);
}

void OVAppState::OnDestroy() {
  SingletonMono::OnDestroy();
  GameEventMgr& bus = GameEventMgr::Instance();
  bus.Unsubscribe(TGlobalEvents::APP_ISBACKGROUND, {this, &OVAppState::OnGameInBackground}, TEventLayer::KERNEL_EVT);
  bus.Unsubscribe(TGlobalEvents::APP_ISFOCUS, {this, &OVAppState::OnGameIsFocused}, TEventLayer::KERNEL_EVT);
  OnGameInBackgroudEvents.clear();
  OnGameIsFocusedEvents.clear();
}

void OVAppState::OnApplicationFocus(bool focused) {
  isFocus = focused;
  // Focus counts only while paused, so the order of callbacks matters. Leaving is announced if the
  // pause comes before the loss of focus, and returning if the focus comes back before the pause
  // ends.
  if (!isPause) return;
  const TGlobalEvents event = isFocus ? TGlobalEvents::APP_ISFOCUS : TGlobalEvents::APP_ISBACKGROUND;
  GameEventMgr::Instance().Send(event, TEventLayer::KERNEL_EVT);
}

void OVAppState::Bind(NamedActions& actions, Action action, const std::string& eventName) {
  const auto found = std::ranges::find(actions, eventName, &NamedAction::first);
  if (found == actions.end()) {
    actions.emplace_back(eventName, std::move(action));
  } else {
    // Replacing in place keeps the action's turn in the running order.
    found->second = std::move(action);
  }
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): works on a copy, so that an action may bind and unbind.
void OVAppState::RunAll(NamedActions actions) {
  // An action that an earlier one unbinds still runs this time, and one newly bound waits for the
  // next event.
  for (const auto& [name, action] : actions) {
    // An empty action may hold a name in the list and is passed over.
    if (action) action();
  }
}

void OVAppState::OnGameInBackground(int, const EventParams&) {
  Log("[OVAppState]应用切入到了后台");
  RunAll(OnGameInBackgroudEvents);
}

void OVAppState::OnGameIsFocused(int, const EventParams&) {
  Log("[OVAppState]应用回到了前台");
  RunAll(OnGameIsFocusedEvents);
}

}  // namespace nocturo

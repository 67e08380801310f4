/*
 * Keeps one list of listeners per pair of layer and event id, and sends an event by calling the
 * listeners of its list on the sender's own stack. Subscribe creates a list on demand, Unsubscribe
 * takes out a listener but leaves the list, and the cleanups drop whole lists. The lists are held
 * by shared pointers, so one that is dropped during its own firing lives until that Send returns.
 */
#include "kit/events/game_event_mgr.h"

#include <algorithm>

namespace nocturo {
namespace {

// UI_EVT (1) with id 1000 gives 1 * 65536 + 1000 = 66536.
int CompositeKey(int id, TEventLayer::LayerEnum layer) {
  return static_cast<int>(static_cast<std::int64_t>(layer) * TEventLayer::maxEventCount + id);
}

bool CheckRange(const EventId& key) {
  if (key.value <= TEventLayer::maxEventCount) return true;
  LogWarning("键值超出TEventLayer的极限范围:" + key.text);
  return false;
}

}  // namespace

bool GameEventMgr::ListenerWrap::Add(const OnEvent& listener) {
  if (!mEventList) mEventList.emplace();
  if (Find(*mEventList, listener) != mEventList->end()) return false;
  mEventList->emplace(++arrivals, listener);
  return true;
}

void GameEventMgr::ListenerWrap::Remove(const OnEvent& listener) {
  if (!mEventList) return;
  if (const auto found = Find(*mEventList, listener); found != mEventList->end()) mEventList->erase(found);
}

bool GameEventMgr::ListenerWrap::Fire(int key, const EventParams& param) {
  if (!mEventList) return false;
  List& list = *mEventList;
  for (auto node = list.begin(); node != list.end();) {
    // Copied, because a listener that removes itself destroys its node, and with it the function
    // being run.
    const auto [arrival, listener] = *node;
    const bool wasLast = std::next(node) == list.end();
    listener(key, param);
    // If a last listener removed itself and subscribed again, the search below would find it under
    // its new number, time after time.
    if (wasLast && !list.contains(arrival)) break;
    // The node may be gone, so the next one is found by number: if 2 of 1, 2, 3 removes itself and
    // 3, this is the end. Listeners added meanwhile are reached too.
    node = list.upper_bound(arrival);
  }
  return true;
}

auto GameEventMgr::ListenerWrap::Find(List& list, const OnEvent& listener) -> List::iterator {
  return std::ranges::find(list, listener, &List::value_type::second);
}

bool GameEventMgr::Subscribe(const EventId& key, const OnEvent& fun, TEventLayer::LayerEnum layer) {
  if (!CheckRange(key)) return false;
  auto& listeners = mAllListenerMap[CompositeKey(key.value, layer)];
  if (!listeners) listeners = std::make_shared<ListenerWrap>();
  if (listeners->Add(fun)) return true;
  LogWarning("Already Register Same Event:" + key.text);
  return false;
}

void GameEventMgr::Unsubscribe(const EventId& key, const OnEvent& fun, TEventLayer::LayerEnum layer) {
  const auto found = mAllListenerMap.find(CompositeKey(key.value, layer));
  if (found != mAllListenerMap.end()) found->second->Remove(fun);
}

bool GameEventMgr::Send(const EventId& key, TEventLayer::LayerEnum layer, const EventParams& param) {
  if (!CheckRange(key)) return false;
  const auto found = mAllListenerMap.find(CompositeKey(key.value, layer));
  if (found == mAllListenerMap.end()) return false;
  const auto [compositeKey, listeners] = *found;  // a copy, since a listener may clean the bus up
  listeners->Fire(compositeKey, param);
  // Also true when the list is there but all its listeners have unsubscribed.
  return true;
}

void GameEventMgr::CleanUp(TEventLayer::LayerEnum layer) {
  const int first = CompositeKey(0, layer);
  const int last = CompositeKey(TEventLayer::maxEventCount, layer);
  // For UI_EVT this drops the keys from 65536 to 131072.
  std::erase_if(mAllListenerMap, [&](const auto& entry) { return entry.first >= first && entry.first <= last; });
}

void GameEventMgr::CleanUpAll() { mAllListenerMap = ListenerMap(kInitialCapacity); }

}  // namespace nocturo

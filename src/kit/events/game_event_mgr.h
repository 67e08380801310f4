#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/scene/singleton.h"
#include "kit/events/global_events.h"

namespace nocturo {

using EventParams = std::vector<std::any>;

// A listener: one method of one object. That of a component falls silent once the component has gone.
class OnEvent {
 public:
  template <class T>
  OnEvent(T* object, void (T::*method)(int key, const EventParams& param)) {
    using Target = std::conditional_t<std::is_base_of_v<Referable, T>, Ref<T>, T*>;
    const std::pair bound{Target(object), method};
    identity = bound;
    isSame = [](const std::any& own, const std::any& other) {
      using Bound = std::remove_const_t<decltype(bound)>;
      return own.type() == other.type() && std::any_cast<Bound>(own) == std::any_cast<Bound>(other);
    };
    call = [bound](int key, const EventParams& param) {
      if (bound.first) ((*bound.first).*bound.second)(key, param);
    };
  }

  void operator()(int key, const EventParams& param) const { call(key, param); }
  bool operator==(const OnEvent& other) const { return isSame(identity, other.identity); }

 private:
  std::any identity;
  bool (*isSame)(const std::any&, const std::any&);
  std::function<void(int, const EventParams&)> call;
};

// A component that subscribes and unsubscribes its listeners as a group.
class IGameEventReceiver {
 public:
  virtual ~IGameEventReceiver() = default;
  virtual void RegisterEvents() = 0;
  virtual void UnRegisterEvents() = 0;
};

struct TGameEventMgrSettings {};

// The event bus. Listeners run at once, in the order in which they subscribed, and receive layer * 65536 + id.
class GameEventMgr : public Singleton<GameEventMgr> {
 public:
  // The listeners of one event. They may add and remove listeners while it fires.
  class ListenerWrap {
   public:
    bool Add(const OnEvent& listener);
    void Remove(const OnEvent& listener);
    bool Fire(int key, const EventParams& param);

   private:
    // By order of arrival: a firing finds its place again by number, whatever has been removed.
    using List = std::map<std::int64_t, OnEvent>;

    static List::iterator Find(List& list, const OnEvent& listener);

    std::optional<List> mEventList;
    std::int64_t arrivals = 0;
  };

  void InitModule() {}

  bool Subscribe(const EventId& key, const OnEvent& fun, TEventLayer::LayerEnum layer);
  void Unsubscribe(const EventId& key, const OnEvent& fun, TEventLayer::LayerEnum layer);
  // False if nobody has ever subscribed to the event.
  bool Send(const EventId& key, TEventLayer::LayerEnum layer, const EventParams& param = {});

  // Id 65536 is the next layer's id 0, so that one goes too.
  void CleanUp(TEventLayer::LayerEnum layer);
  void CleanUpAll();

 private:
  friend class SingletonCreator;
  using ListenerMap = std::unordered_map<int, std::shared_ptr<ListenerWrap>>;
  static constexpr std::size_t kInitialCapacity = 50;

  GameEventMgr() = default;

  ListenerMap mAllListenerMap = ListenerMap(kInitialCapacity);
};

}  // namespace nocturo

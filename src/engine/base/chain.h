#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nocturo {

using Action = std::function<void()>;

// Names one callback of a chain, so that it can be taken out again.
using CallbackId = int;

// Callbacks that run in the order in which they were added. A run works on the callbacks that were there when it began.
template <class... Args>
class Chain {
 public:
  using Callback = std::function<void(Args...)>;

  CallbackId Add(Callback callback) {
    callbacks.emplace(++lastId, std::make_shared<const Callback>(std::move(callback)));
    return lastId;
  }
  void Remove(CallbackId id) { callbacks.erase(id); }
  void Clear() { callbacks.clear(); }
  CallbackId Set(Callback callback) {
    Clear();
    return Add(std::move(callback));
  }
  bool IsEmpty() const { return callbacks.empty(); }

  // Adds the callback and answers an action that removes it, which is harmless once the chain has gone.
  [[nodiscard]] Action Subscribe(Callback callback) {
    return [this, alive = std::weak_ptr(life), id = Add(std::move(callback))] {
      if (!alive.expired()) Remove(id);
    };
  }

  // NOLINTNEXTLINE(performance-unnecessary-value-param): one callback must not change what the next is given.
  void operator()(Args... args) const {
    if (callbacks.empty()) return;
    // The callbacks are shared, so that the snapshot copies none, and one taken out meanwhile lives until it has run.
    std::vector<std::shared_ptr<const Callback>> snapshot;
    snapshot.reserve(callbacks.size());
    for (const auto& entry : callbacks) snapshot.push_back(entry.second);
    for (const auto& callback : snapshot) (*callback)(args...);
  }

 private:
  std::map<CallbackId, std::shared_ptr<const Callback>> callbacks;
  CallbackId lastId = 0;
  std::shared_ptr<char> life = std::make_shared<char>();
};

// A chain that a scene can bind to handlers: tap="DoorAction.OnTapDoor Stage2Action.OnTapDocs(3)".
struct Event : Chain<> {
  std::vector<std::string> bindings;
};

// A value that tells its observers when it changes.
template <class T>
class Cell {
 public:
  explicit Cell(T initial = {}) : value(std::move(initial)) {}

  const T& Get() const { return value; }
  void Set(T next) {
    if (next == value) return;
    value = std::move(next);
    changed(value);
  }
  // The observer hears the present value at once, and then every change.
  CallbackId Observe(std::function<void(const T&)> observer) {
    observer(value);
    return changed.Add(std::move(observer));
  }

 private:
  T value;
  Chain<const T&> changed;
};

}  // namespace nocturo

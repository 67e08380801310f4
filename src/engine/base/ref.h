#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace nocturo {

// The base of everything that a Ref can point to. It holds a slot in a table of generations; its end moves the
// slot's generation on, and so empties every Ref to it.
class Referable {
 public:
  struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsLive() const;
  };

  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;

  Handle GetHandle() const { return handle; }

 protected:
  Referable();
  ~Referable();

 private:
  Handle handle;
};

[[noreturn]] void ThrowEmptyRef();

// A weak reference to an object or a component: once its target is destroyed it reads as empty.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target(target), handle(target ? target->GetHandle() : Referable::Handle{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<T, U> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return handle.IsLive() ? target : nullptr; }
  explicit operator bool() const { return handle.IsLive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* live = Get();
    if (!live) ThrowEmptyRef();
    return *live;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target = nullptr;
  Referable::Handle handle;
};

}  // namespace nocturo

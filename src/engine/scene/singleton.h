#pragma once

#include <memory>
#include <mutex>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace nocturo {

// The base of a component of which a scene holds one. It is looked up, never created.
template <class T>
class SceneSingleton : public Component {
 public:
  static T* Instance() {
    if (!instance) instance = FindComponent<T>();
    if (!instance) Log(TypeOf<T>().name + " is nothing");
    return instance.Get();
  }

 protected:
  bool IsInstance() const { return Instance() == this; }

 private:
  static inline Ref<T> instance;
};

class ISingleton {
 public:
  virtual ~ISingleton() = default;
  virtual void OnSingletonInit() = 0;
};

class SingletonCreator {
 public:
  // T keeps its constructor private and befriends this class.
  template <class T>
  static std::unique_ptr<T> CreateSingleton() {
    static_assert(!std::is_default_constructible_v<T>, "Non-public ctor() not found!");
    std::unique_ptr<T> created(new T);
    static_cast<ISingleton&>(*created).OnSingletonInit();
    return created;
  }

  // Adopts a component that a scene holds, or else makes one that outlives scenes.
  template <class T>
  static T& CreateSingletonMono() {
    if (T* found = FindComponent<T>()) return *found;
    Object& holder = CreateObject("[Singleton]" + TypeOf<T>().name);
    holder.KeepAcrossLoads();
    T& created = holder.Add<T>();
    static_cast<ISingleton&>(created).OnSingletonInit();
    return created;
  }
};

// The base of a plain object of which the process holds one.
template <class T>
class Singleton : public ISingleton {
 public:
  static T& Instance() {
    const std::scoped_lock lock(mLock);
    if (!mInstance) mInstance = SingletonCreator::CreateSingleton<T>();
    return *mInstance;
  }
  static void Dispose() { mInstance.reset(); }

  void OnSingletonInit() override {}

 private:
  static inline std::unique_ptr<T> mInstance;
  static inline std::mutex mLock;
};

// The base of a component that is found or created on first use.
template <class T>
class SingletonMono : public Component, public ISingleton {
 public:
  static T& Instance() {
    if (!mInstance) mInstance = SingletonCreator::CreateSingletonMono<T>();
    return *mInstance;
  }

  void OnSingletonInit() override {}
  void OnDestroy() override { mInstance = nullptr; }

 private:
  static inline Ref<T> mInstance;
};

}  // namespace nocturo

#pragma once

#include <memory>
#include <vector>

#include "engine/content/schema.h"
#include "engine/time/routine.h"

namespace nocturo {

class Painter;

// A finger during a drag, in design units on the screen.
struct Pointer {
  Vec2 position;
  Vec2 delta;  // since the last event
  Ref<Object> dragged;
};

// A behaviour of a scene object. The engine calls its steps:
//   OnCreate   once, when its object is first active; by then every object of the scene exists, with its fields set
//   OnEnable   whenever it becomes enabled on an active object, and OnDisable whenever that ends
//   OnStart    once, before its first OnFrame, after the creation and enable steps of the whole scene
//   OnDestroy  at the end of the frame in which it or its object was destroyed, if it was ever created
class Component : public Referable {
 public:
  Component() = default;
  virtual ~Component() = default;

  template <class T>
  static std::unique_ptr<Component> Make() {
    std::unique_ptr<Component> component = std::make_unique<T>();
    component->type = &TypeOf<T>();
    return component;
  }

  // This component as a T, or null if it is none; the same as a dynamic cast. Its type, which the caller keeps, mostly
  // answers without the component itself being read.
  template <class T>
  T* As(const TypeInfo* known) {
    if constexpr (std::is_base_of_v<Component, T>) {
      const auto test = [this] { return dynamic_cast<T*>(this) != nullptr; };
      if (known) return known->IsKindOf(typeid(T), test) ? static_cast<T*>(this) : nullptr;
    }
    return dynamic_cast<T*>(this);
  }

  Object& Owner() const { return *owner; }
  const TypeInfo& Type() const { return *type; }
  // The address that the functions of Type() work on.
  void* Fields() { return dynamic_cast<void*>(this); }

  bool IsEnabled() const { return enabled; }
  bool IsFrameless() const { return type && type->isFrameless; }
  bool IsDrawless() const { return type && type->isDrawless; }
  bool IsActiveAndEnabled() const { return isRunning; }
  void SetEnabled(bool value);
  // Removes the component at the end of the frame.
  void Destroy();

  // Runs the routine up to its first wait, and from then on until it ends or this component is destroyed.
  RoutineHandle Start(Routine routine);

  // Listens to a chain until this component is disabled.
  template <class... Args>
  void WhileEnabled(Chain<Args...>& chain, typename Chain<Args...>::Callback listener) {
    subscriptions.push_back(chain.Subscribe(std::move(listener)));
  }

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  // The engine learns from this one that the type has no frame step, and calls it no more; an override does not call
  // it.
  virtual void OnFrame();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Called once the scene has set the fields; throws ContentError for values that cannot work.
  virtual void Validate() const {}

  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnScreenResized() {}

  // A press goes to the nearest object, from the picture that was hit upwards, that binds a tap or has a component
  // which takes taps. Once it moves, it becomes a drag of the nearest object with a component that takes drags.
  virtual bool TakesTaps() const { return false; }
  virtual void OnPressChanged(bool /*pressed*/) {}
  virtual void OnTapped() {}
  virtual bool TakesDrags() const { return false; }
  virtual void OnDragStart(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnDragEnd(const Pointer&) {}
  // A drag ended over this object.
  virtual void OnDrop(const Pointer&) {}
  // This object's trigger, being dragged, began to touch another.
  virtual void OnContact(Object& /*other*/) {}

  // Like OnFrame, this one tells the engine that the type draws nothing.
  virtual void Draw(Painter&);

 private:
  friend class Object;
  friend class World;

  void CreateIfDue();
  // Runs whichever of the creation, enable and disable steps are due.
  void Refresh();
  void SetRunning(bool value);
  void End();

  Object* owner = nullptr;
  const TypeInfo* type = nullptr;
  std::vector<Action> subscriptions;
  bool enabled = true;
  bool isCreated = false;
  bool isRunning = false;
  bool isStarted = false;
  bool isDoomed = false;
  bool isEnded = false;
};

}  // namespace nocturo

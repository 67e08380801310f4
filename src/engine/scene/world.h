#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace nocturo {

class ComponentRegistry;

struct SceneLoad {
  bool isDone = false;
};

// Every object there is: those of the scene, and those that outlive it.
class World {
 public:
  explicit World(const ComponentRegistry& registry) : registry(registry) {}

  // The parent of the top-level objects.
  Object& Root() { return root; }
  const std::string& SceneName() const { return sceneName; }

  std::shared_ptr<const SceneLoad> RequestScene(std::string name, int framesToWait);
  Object& Instantiate(const Prefab& prefab, Object& parent);
  // Builds a scene without running any step, to find the faults in it.
  std::unique_ptr<Object> BuildDetached(const std::string& name) const;

  // Calls every component that is active and enabled, in drawing order.
  void Notify(const std::function<void(Component&)>& call);
  void RunStartSteps();
  void RunFrameSteps();
  void RemoveDestroyed();
  void SortLayers();
  // Replaces the scene if a load is due, and answers whether it did.
  bool LoadRequestedScene();
  void Clear();

 private:
  friend class Component;
  friend class Object;

  struct Request {
    std::string name;
    int framesToWait;
    std::shared_ptr<SceneLoad> load;
  };

  // Runs the steps that are due below these objects: every creation step first, then the enable and disable steps.
  static void Refresh(const std::vector<Object*>& objects);
  static std::vector<Ref<Component>> ComponentsBelow(const std::vector<Object*>& objects);

  const ComponentRegistry& registry;
  Object root{""};
  std::string sceneName;
  std::optional<Request> request;
  std::vector<Ref<Component>> unstarted;
  // The components that may have a frame step, in the order of Notify, as of the shape in `stepperShape`.
  std::vector<Component*> steppers;
  std::uint64_t stepperShape = ~std::uint64_t{0};
  std::uint64_t sortedShape = ~std::uint64_t{0};
  bool hasDoomed = false;
};

// The scene "scenes/NAME.xml" replaces the present one at the end of the frame.
void LoadScene(std::string name);
// The present scene runs on for a few frames first.
std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string name);
const std::string& ActiveSceneName();

// A new top-level object of the present scene.
Object& CreateObject(std::string name);
// Without a parent, at the top level.
Object& Instantiate(const Prefab& prefab, Object* parent = nullptr);

// Searches find active objects only. Objects that outlived an earlier scene come first.
Object* FindActive(const std::function<bool(Object&)>& test);
Object* Find(std::string_view name);
Object* FindWithTag(std::string_view tag);

template <class T>
T* FindComponent() {
  Object* holder = FindActive([](Object& object) { return object.Get<T>() != nullptr; });
  return holder ? holder->Get<T>() : nullptr;
}

// Throws ContentError if no active object has the tag.
Object& RequireWithTag(std::string_view tag);

// Calls the handler of that name, with one text, on each component of the named object that has it. Answers whether
// any did.
bool SendMessage(std::string_view objectName, std::string_view handler, std::string argument);

}  // namespace nocturo

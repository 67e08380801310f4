/*
 * Owns the object tree and decides when its components run. A scene load is only recorded at
 * first; LoadRequestedScene later builds the new tree apart from the world, destroys the old
 * top-level objects, moves the new ones under the root and runs their due steps. Walks that lead
 * to component calls gather their targets first and call them afterwards, because a call may
 * change the tree. RemoveDestroyed ends and frees whatever has been marked as doomed. The free
 * functions at the end act on the world of the current engine.
 */
#include "engine/scene/world.h"

#include <fmt/format.h>

#include "engine/content/scene_builder.h"
#include "engine/engine.h"

namespace nocturo {
namespace {

constexpr int kAsyncLoadFrames = 3;

World& CurrentWorld() { return Engine::Current().world; }

// Visits the active objects from this one down, in drawing order, until the test holds.
Object* SearchActive(Object& object, const std::function<bool(Object&)>& test) {
  // Cuts off the whole subtree: below an object that is not shown, no child is tested.
  if (!object.IsShown()) return nullptr;
  if (test(object)) return &object;
  for (const auto& child : object.Children()) {
    if (Object* found = SearchActive(*child, test)) return found;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<const SceneLoad> World::RequestScene(std::string name, int framesToWait) {
  // A second request made before the first is due replaces it, and the SceneLoad of the replaced
  // one stays undone.
  return request.emplace(Request{std::move(name), framesToWait, std::make_shared<SceneLoad>()}).load;
}

Object& World::Instantiate(const Prefab& prefab, Object& parent) {
  Node holder;
  // Wraps the prefab in a one-child tree, so that an instance takes the same path through
  // SceneBuilder as a scene file.
  holder.children.push_back({"prefab", "", {{"use", prefab.name, {}, {}, prefab.Path()}}, {}, prefab.Path()});
  Object& object = *SceneBuilder(registry).Build(std::move(holder), parent).front();
  object.isLoading = false;
  Refresh({&object});
  return object;
}

std::unique_ptr<Object> World::BuildDetached(const std::string& name) const {
  Node scene = Content().ReadXml("scenes/" + name + ".xml");
  if (scene.name != "scene" || !scene.attributes.empty()) scene.Fail("expected <scene>");
  auto holder = std::make_unique<Object>(name);
  SceneBuilder(registry).Build(std::move(scene), *holder);
  return holder;
}

std::vector<Ref<Component>> World::ComponentsBelow(const std::vector<Object*>& objects) {
  std::vector<Ref<Component>> components;
  for (Object* top : objects) {
    top->ForEach([&](Object& object) {
      for (const auto& component : object.components) components.emplace_back(*component);
    });
  }
  return components;
}

void World::Refresh(const std::vector<Object*>& objects) {
  // One list serves both passes, so components that a creation step adds are not in it.
  const std::vector<Ref<Component>> components = ComponentsBelow(objects);
  for (const Ref<Component>& component : components) component->CreateIfDue();
  for (const Ref<Component>& component : components) component->Refresh();
}

void World::Notify(const std::function<void(Component&)>& call) {
  std::vector<Object*> active;
  // The test answers false throughout, which turns the search into a full walk of the active
  // objects.
  SearchActive(root, [&](Object& object) {
    if (!object.components.empty()) active.push_back(&object);
    return false;
  });
  for (Object* object : active) object->Notify(call);
}

void World::RunStartSteps() {
  while (!unstarted.empty()) {
    // Takes the list away before running it, since OnStart may add components; the outer loop
    // starts those in the same call. Setting isStarted before OnStart keeps a component that is
    // listed twice from starting twice.
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      if (component && component->isRunning && !std::exchange(component->isStarted, true)) component->OnStart();
    }
  }
}

// Calls the components that Notify would, but looks for them again only when the shape of the world has changed.
void World::RunFrameSteps() {
  if (stepperShape != Object::Shape()) {
    stepperShape = Object::Shape();
    steppers.clear();
    SearchActive(root, [&](Object& object) {
      for (const auto& component : object.components) {
        // Disabled and unstarted components are listed too, since their state is tested at each
        // call.
        if (!component->IsFrameless()) steppers.push_back(component.get());
      }
      return false;
    });
  }
  // Nothing is freed before the end of the frame, and what arrives meanwhile has not started.
  for (Component* component : steppers) {
    if (!component->IsActiveAndEnabled() || !component->isStarted) continue;
    component->OnFrame();
    // Those that turn out to have no frame step leave the list.
    if (component->IsFrameless()) stepperShape = ~std::uint64_t{0};
  }
}

// Layers change only with the shape of the world.
void World::SortLayers() {
  if (sortedShape == Object::Shape()) return;
  root.SortChildren();
  sortedShape = Object::Shape();
}

void World::RemoveDestroyed() {
  // A destroy step may destroy more, so everything ends before anything is freed.
  if (!hasDoomed) return;
  // The flag is cleared before the pass, so a destroy step that dooms more raises it again and
  // brings another pass. Later passes reach components that have already ended, so End must bear
  // being repeated.
  while (std::exchange(hasDoomed, false)) {
    // Doom spreads downwards in one pass, which needs ForEach to reach a parent before its
    // children.
    root.ForEach([](Object& object) { object.isDoomed |= object.parent && object.parent->isDoomed; });
    for (const Ref<Component>& component : ComponentsBelow({&root})) {
      if (component->isDoomed || component->owner->isDoomed) component->End();
    }
  }
  root.ForEach([](Object& object) { object.RemoveDoomed(); });
  // The list in RunFrameSteps holds plain pointers; the new shape makes it gather them afresh
  // instead of using freed ones.
  Object::Reshape();
}

bool World::LoadRequestedScene() {
  // The count is tested before it is lowered: from 3, three calls see 3, 2 and 1 and decline, and
  // the fourth sees 0 and loads.
  if (!request || request->framesToWait-- > 0) return false;
  const Request due = std::move(*request);
  // Emptied before any step runs, so that a load requested by a destroy or creation step is kept
  // for later.
  request.reset();
  // Built before anything is destroyed, so an exception from here leaves the present scene
  // standing.
  const std::unique_ptr<Object> scene = BuildDetached(due.name);

  for (const auto& object : root.children) {
    if (!object->isKept) object->Destroy();
  }
  RemoveDestroyed();
  // Comes after the destroy steps, to drop what they scheduled, and before the arrivals can
  // schedule anything.
  Engine::Current().scheduler.DropDelayedActions();

  sceneName = due.name;
  Object::Reshape();
  std::vector<Object*> arrivals;
  for (auto& object : scene->children) {
    // The holder is gone when this function returns, so the parent must be the root by then.
    object->parent = &root;
    object->isLoading = false;
    arrivals.push_back(root.children.emplace_back(std::move(object)).get());
  }
  Refresh(arrivals);
  due.load->isDone = true;
  return true;
}

void World::Clear() {
  // Destroy steps may create new top-level objects, hence the loop. Unlike a scene load, this
  // spares no kept object.
  while (!root.children.empty()) {
    for (const auto& object : root.children) object->Destroy();
    RemoveDestroyed();
  }
}

void LoadScene(std::string name) { CurrentWorld().RequestScene(std::move(name), 0); }

std::shared_ptr<const SceneLoad> LoadSceneAsync(std::string name) {
  return CurrentWorld().RequestScene(std::move(name), kAsyncLoadFrames);
}

const std::string& ActiveSceneName() { return CurrentWorld().SceneName(); }

Object& CreateObject(std::string name) { return CurrentWorld().Root().AddChild(std::move(name)); }

Object& Instantiate(const Prefab& prefab, Object* parent) {
  return CurrentWorld().Instantiate(prefab, parent ? *parent : CurrentWorld().Root());
}

Object* FindActive(const std::function<bool(Object&)>& test) { return SearchActive(CurrentWorld().Root(), test); }

Object* Find(std::string_view name) {
  return FindActive([&](Object& object) { return object.name == name; });
}

Object* FindWithTag(std::string_view tag) {
  return FindActive([&](Object& object) { return object.tag == tag; });
}

Object& RequireWithTag(std::string_view tag) {
  Object* found = FindWithTag(tag);
  if (!found) throw ContentError(fmt::format("scene \"{}\": no object is tagged \"{}\"", ActiveSceneName(), tag));
  return *found;
}

bool SendMessage(std::string_view objectName, std::string_view handler, std::string argument) {
  Object* receiver = Find(objectName);
  if (!receiver) return false;
  const Node message{std::string(handler), std::move(argument), {}, {}, "message to " + receiver->name};
  bool isHandled = false;
  receiver->Notify([&](Component& component) {
    const auto found = component.Type().handlers.find(handler);
    if (found == component.Type().handlers.end()) return;
    found->second(component.Fields(), message)();
    isHandled = true;
  });
  return isHandled;
}

}  // namespace nocturo

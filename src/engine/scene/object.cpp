/*
 * Keeps the tree of objects with their components: it places, searches, shows, sorts and prunes
 * them. Destroy only marks an object, and RemoveDoomed frees the marked ones later, so pointers
 * stay good until then.
 */
#include "engine/scene/object.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace nocturo {

void Object::Describe(Schema<Object>& is) {
  is.Field("tag", &Object::tag);
  is.Field("at", &Object::position);
  is.Field("rotate", &Object::rotation);
  is.Field("scale", &Object::scale);
  is.Field("anchor", &Object::anchor);
  is.Field("layer", &Object::layer);
  is.Field("tap", &Object::tap);
}

void Object::SetShown(bool value) {
  if (value == shown) return;
  shown = value;
  // Comes before the refresh, so that steps run by it do not rely on search results kept from the
  // old shape.
  Reshape();
  if (!shown) ++hideCount;
  World::Refresh({this});
}

void Object::SetLayer(int value) {
  if (std::exchange(layer, value) != value) Reshape();
}

Object& Object::AddChild(std::string childName) {
  Object& child = *children.emplace_back(std::make_unique<Object>(std::move(childName)));
  child.parent = this;
  Reshape();
  return child;
}

Object* Object::Child(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &Object::name);
  return found == children.end() ? nullptr : found->get();
}

Object* Object::Search(const std::function<bool(Object&)>& test) {
  if (test(*this)) return this;
  for (const auto& child : children) {
    if (Object* found = child->Search(test)) return found;
  }
  return nullptr;
}

void Object::ForEach(const std::function<void(Object&)>& visit) {
  visit(*this);
  for (const auto& child : children) child->ForEach(visit);
}

Transform Object::LocalTransform() const {
  const Vec2 margin = Screen().visible.Size() - kDesignSize;
  // An anchor of 0.5 adds nothing. With 200 extra units of width visible, an anchor x of 1 shifts
  // the object by 0.5 * 200 = 100 to the right.
  return Transform::Of(position + (anchor - Vec2{0.5f, 0.5f}) * margin, rotation, scale);
}

Transform Object::WorldTransform() const {
  return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

// Adds the missing distance instead of setting the position, so the anchor's shift needs no
// separate handling. Under a parent scaled by 2, a move of 10 on the screen adds 5.
void Object::SetWorldPosition(Vec2 point) { position += ToParentUnits(point - WorldPosition()); }

Vec2 Object::ToParentUnits(Vec2 distance) const {
  return parent ? parent->WorldTransform().Inverse().ApplyToVector(distance) : distance;
}

Component& Object::Add(std::unique_ptr<Component> component, bool enabled) {
  Component& added = *components.emplace_back(std::move(component));
  types.push_back(added.type);
  // Must precede SetEnabled, which asks the owner whether it is active and may run OnCreate and
  // OnEnable at once.
  added.owner = this;
  Reshape();
  added.SetEnabled(enabled);
  return added;
}

// The count is taken at the start, so components added during the calls are not called themselves.
void Object::Notify(const std::function<void(Component&)>& call) {
  // By index, since a call may add components.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    if (components[i]->IsActiveAndEnabled()) call(*components[i]);
  }
}

void Object::Destroy() {
  isDoomed = true;
  Engine::Current().world.hasDoomed = true;
}

void Object::KeepAcrossLoads() {
  // Stops short of the object without a parent. IsKeptAcrossLoads also asks the ancestors, so a
  // mark there would keep the whole tree.
  for (Object* object = this; object->parent; object = object->parent) object->isKept = true;
}

bool Object::IsKeptAcrossLoads() const { return isKept || (parent && parent->IsKeptAcrossLoads()); }

void Object::SortChildren() {
  // Sorting only when needed leaves the shape count alone. The stable sort keeps siblings of one
  // layer in their present order.
  if (!std::ranges::is_sorted(children, {}, &Object::layer)) {
    std::ranges::stable_sort(children, {}, &Object::layer);
    Reshape();
  }
  for (const auto& child : children) child->SortChildren();
}

// Handles only its own children and components. The components and their types are compacted in
// step, as Get pairs them by index: if the second of three is doomed, the third moves to index 1.
void Object::RemoveDoomed() {
  std::erase_if(children, [](const auto& child) { return child->isDoomed; });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i]->isDoomed) continue;
    components[kept] = std::move(components[i]);
    types[kept++] = types[i];
  }
  components.resize(kept);
  types.resize(kept);
}

void Object::ThrowMissing(const std::type_info& type) const {
  throw ContentError(fmt::format("scene \"{}\": object \"{}\" has no {}", ActiveSceneName(), name, TypeName(type)));
}

}  // namespace nocturo

/*
 * Keeps the tree of objects, in which each parent owns its children, and tells components when a
 * change in the tree turns them on or off. Activation, reparenting and the end of a build all pass
 * through `RefreshComponents`, which lets the components below compare their state with the
 * hierarchy. Moves take an object out with `LeaveParent` and put it in with `Adopt`. `Destroy`
 * only queues the object in the `World`, so it is still there when the call returns.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/missing.h"
#include "engine/scene/world.h"

namespace plumopal {
namespace {

void AppendSubtree(Object& object, std::vector<Object*>& objects) {
  objects.push_back(&object);
  for (const auto& child : object.Children()) AppendSubtree(*child, objects);
}

}  // namespace

void Object::SetLayer(LayerMask layer) {
  for (Object* object : Subtree()) object->_layer = layer;
}

bool Object::IsActiveInHierarchy() const {
  return _isActive && !_isBeingBuilt && (!_parent || _parent->IsActiveInHierarchy());
}

void Object::SetActive(bool active) {
  if (active == _isActive) return;
  _isActive = active;
  RefreshComponents();
}

Object& Object::AddChild(std::string name, const Template& build) {
  Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  Object& child = *_children.back();
  child._layer = _layer;
  child.Build(build);
  return child;
}

void Object::SetParent(Object& parent, Keep keep) {
  // Checked before anything moves, so that a refused call leaves the tree as it was.
  for (const Object* above = &parent; above; above = above->_parent) {
    if (above == this) throw std::invalid_argument("An object cannot go below itself: " + _name);
  }
  // Read while the old parent still counts; after `Adopt` the same calls would answer for the new
  // one.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  parent.Adopt(LeaveParent());
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent.Scale();
    // A parent scale of 4 turns a world scale of 2 into a local 0.5. A parent flattened on one
    // axis cannot be divided by, so the local scale stays.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
  }
  RefreshComponents();
}

void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = LeaveParent();
  auto& siblings = _parent->_children;
  // `LeaveParent` has already taken this one out: of 3 siblings 2 remain, so an index of 5 is
  // clamped to 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Object::MakePersistent() { SetParent(World::Current().Persistent()); }

void Object::Destroy() { World::Current()._doomedObjects.emplace_back(this); }

Object* Object::TryFind(std::string_view name) {
  if (_name == name) return this;
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
  }
  for (const auto& child : _children) {
    if (Object* match = child->TryFind(name)) return match;
  }
  return nullptr;
}

Object& Object::Find(std::string_view name) {
  if (Object* match = TryFind(name)) return *match;
  Missing::Report("object", _name + "/" + std::string(name));
  return AddChild(std::string(name));
}

std::vector<Object*> Object::FindAll(std::string_view name) {
  std::vector<Object*> matches = Subtree();
  std::erase_if(matches, [name](const Object* object) { return object->_name != name; });
  return matches;
}

std::vector<Object*> Object::Subtree() {
  std::vector<Object*> objects;
  AppendSubtree(*this, objects);
  return objects;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  Component& attached = *_components.emplace_back(std::move(component));
  // Set before `Refresh`, which reads it, and before `OnAttach`, which may ask for `Owner`.
  attached._owner = this;
  attached.OnAttach();
  attached.Refresh();
  return attached;
}

void Object::Adopt(std::unique_ptr<Object> child) {
  child->_parent = this;
  child->SetParentTransform(this);
  _children.push_back(std::move(child));
}

std::unique_ptr<Object> Object::LeaveParent() {
  if (!_parent) throw std::invalid_argument("A root cannot be moved or destroyed: " + _name);
  auto& siblings = _parent->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Ownership passes out before the slot is erased, which would otherwise free the object.
  // `_parent` keeps its old value, and `SetSiblingIndex` relies on that.
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  return self;
}

void Object::Build(const Template& build) {
  if (!build) return;
  // Makes everything below count as inactive, so `Attach` creates nothing yet. When a child is
  // built within a build, its own refresh still finds the outer object unfinished, and creation
  // waits for the outermost.
  _isBeingBuilt = true;
  build(*this);
  _isBeingBuilt = false;
  RefreshComponents();
}

void Object::RefreshComponents() {
  // The callbacks may rearrange the tree, but nothing is freed before the end of the frame.
  for (Component* component : SubtreeComponents()) component->Refresh();
}

void DestroyAll(std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : objects) {
    if (object) object->Destroy();
  }
  objects.clear();
}

std::vector<Component*> Object::SubtreeComponents() {
  std::vector<Component*> components;
  for (const Object* object : Subtree()) {
    for (const auto& component : object->_components) components.push_back(component.get());
  }
  return components;
}

}  // namespace plumopal

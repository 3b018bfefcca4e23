/*
 * Holds the two object trees and calls their components. Components enter the roster when they are
 * created, and `StartNewComponents` must have reached one before `RunPhysicsStep` and `RunFrame`
 * call it. `DestroyDoomed` and `ReplaceScene` both end a tree with `Retire` first, while its parts
 * can still reach one another, and free it afterwards.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <utility>

#include "engine/base/run_local.h"

namespace plumopal {
namespace {

void AppendActive(Object& object, std::vector<Object*>& objects) {
  if (!object.IsActive()) return;
  objects.push_back(&object);
  for (const auto& child : object.Children()) AppendActive(*child, objects);
}

}  // namespace

World::World() : _scene(new Object("")), _persistent(new Object("Persistent")) {}

World& World::Current() {
  static RunLocal<World> world;
  return *world;
}

std::vector<Object*> World::ActiveObjects() const {
  std::vector<Object*> objects;
  AppendActive(*_scene, objects);
  AppendActive(*_persistent, objects);
  return objects;
}

void World::ReplaceScene(std::string name, const Template& build) {
  Retire(*_scene);
  _scene.reset(new Object(std::move(name)));
  _scene->Build(build);
}

void World::StartNewComponents() {
  _components.ForEach([](Component& component) {
    // The flag is exchanged only for a running component, so one that is added disabled keeps its
    // `OnStart` for later, and enabling it again brings no second one.
    if (component._isRunning && !std::exchange(component._isStarted, true)) component.OnStart();
  });
}

void World::RunPhysicsStep() {
  _components.ForEach([](Component& component) {
    if (component._isRunning && component._isStarted) component.OnPhysicsStep();
  });
}

void World::RunFrame() {
  _components.ForEach([](Component& component) {
    if (component._isRunning && component._isStarted) component.OnFrame();
  });
}

void World::DestroyDoomed() {
  // One `OnDestroy` may doom more.
  while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
    // Takes the batch out of the member, so that a `Destroy` made by a callback goes to a fresh
    // list and not into the one being walked.
    for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      component->Retire();
      component->ExpireRefs();
      std::erase_if(component->Owner()._components, [component](const auto& each) { return each.get() == component; });
    }
    for (const Ref<Object>& doomed : std::exchange(_doomedObjects, {})) {
      Object* object = doomed.Get();
      if (!object) continue;
      // Also empties the `Ref`s to everything below: with a parent and then its child doomed, the
      // child's entry is null and skipped.
      Retire(*object);
      object->LeaveParent().reset();
    }
  }
}

void World::TellFocus(bool hasFocus) {
  _components.ForEach([hasFocus](Component& component) { component.OnFocus(hasFocus); });
}

void World::TellPause(bool isPaused) {
  _components.ForEach([isPaused](Component& component) { component.OnPause(isPaused); });
}

void World::Quit() {
  _components.ForEach([](Component& component) { component.OnQuit(); });
  ReplaceScene("", {});
  Retire(*_persistent);
}

void World::Retire(Object& root) {
  // What an `OnDestroy` adds to the dying tree, such as a parting effect, is never created.
  root._isActive = false;
  for (Component* component : root.SubtreeComponents()) component->Retire();
  for (Object* object : root.Subtree()) {
    for (const auto& component : object->_components) {
      // Components retired above return at once; this reaches those that an `OnDestroy` added
      // during the first pass.
      component->Retire();
      component->ExpireRefs();
    }
    object->EndSubscriptions();
    object->ExpireRefs();
  }
}

}  // namespace plumopal

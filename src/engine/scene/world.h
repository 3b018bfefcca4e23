#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/roster.h"
#include "engine/scene/object.h"

namespace plumopal {

/// Every object of the run: the active scene and the persistent objects beside it.
/// Components are called in the order in which they were created.
class World {
 public:
  World();

  static World& Current();

  /// The root of the active scene, which carries the scene's name.
  Object& Scene() const { return *_scene; }
  /// The root of what survives scene loads.
  Object& Persistent() const { return *_persistent; }

  /// The objects that are active in the hierarchy, in hierarchy order: the scene's, then the persistent ones.
  std::vector<Object*> ActiveObjects() const;

  /// The first component of that type on an active object, or null. Walks the whole tree.
  template <class T>
  T* FindComponent() const {
    for (const Object* object : ActiveObjects()) {
      if (T* match = object->Get<T>()) return match;
    }
    return nullptr;
  }

  /// All of them, in hierarchy order.
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> matches;
    for (const Object* object : ActiveObjects()) {
      if (T* match = object->Get<T>()) matches.push_back(match);
    }
    return matches;
  }

  // The main loop's side.

  /// Destroys the active scene and builds the next in its place.
  void ReplaceScene(std::string name, const Template& build);
  void StartNewComponents();
  void RunPhysicsStep();
  void RunFrame();
  /// Carries out every `Destroy` asked for so far.
  void DestroyDoomed();
  void TellFocus(bool hasFocus);
  void TellPause(bool isPaused);
  /// The quit callbacks, then destruction: the scene first, then the persistent objects.
  void Quit();

 private:
  friend class Component;
  friend class Object;

  /// Ends everything in the tree and lets its `Ref`s go null; freeing it is left to the caller.
  static void Retire(Object& root);

  std::unique_ptr<Object> _scene;
  std::unique_ptr<Object> _persistent;
  Roster<Component> _components;
  std::vector<Ref<Object>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace plumopal

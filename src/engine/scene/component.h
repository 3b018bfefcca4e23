#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/reactive/subscription.h"

namespace plumopal {

class Object;

/// One number of a component that animation curves can drive. Valid while the component lives.
struct Property {
  std::function<float()> get;
  std::function<void(float)> set;
};

/// A behaviour on an object. The subscriptions, timers and routines that it owns end when it is destroyed.
///
/// What a scene hands to a component goes in a nested struct `Setup` that its constructor takes, so that the scene
/// can write `object.Add<Door>({.hinge = hinge})`.
class Component : public Referable, public Lifetime {
 public:
  virtual ~Component() = default;

  /// Not yet known in the constructor.
  Object& Owner() const { return *_owner; }

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy: between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return _isRunning; }

  /// Removes this component, but not its object, at the end of the frame.
  void Destroy();

  /// The number of that name for an animation curve, when this component has one.
  virtual std::optional<Property> FindProperty(std::string_view /*name*/) { return std::nullopt; }

 protected:
  /// As soon as it is added, while the scene around it may still be unfinished. For engine components.
  virtual void OnAttach() {}
  /// Once, when its object is first active and the scene or template that holds it is whole.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first `OnPhysicsStep` or `OnFrame`.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnDisable() {}
  /// Only after an `OnCreate`. Whatever is destroyed together with it can still be reached.
  virtual void OnDestroy() {}

  // These three reach every component that has been created, running or not.
  virtual void OnFocus(bool /*hasFocus*/) {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class World;

  /// Makes the calls that bring the component in line with its own and its object's switches.
  void Refresh();
  void Retire();

  Object* _owner = nullptr;
  bool _isEnabled = true;
  bool _isCreated = false;
  bool _isRunning = false;
  bool _isStarted = false;
  bool _isRetired = false;
};

}  // namespace plumopal

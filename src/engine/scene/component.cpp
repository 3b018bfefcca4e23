/*
 * Drives a component's life through `Refresh`, which compares its switches with what it was last
 * told and makes only the callbacks that are due.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace plumopal {

void Component::SetEnabled(bool enabled) {
  _isEnabled = enabled;
  if (_isCreated) Refresh();
}

void Component::Destroy() { World::Current()._doomedComponents.emplace_back(this); }

void Component::Refresh() {
  if (!_isCreated) {
    if (_isRetired || !_owner->IsActiveInHierarchy()) return;
    _isCreated = true;
    World::Current()._components.Add(*this);
    OnCreate();
  }
  const bool shouldRun = _isEnabled && !_isRetired && _owner->IsActiveInHierarchy();
  if (shouldRun == _isRunning) return;
  // Set before the callback, so that a `SetEnabled` inside it compares against the new state and
  // does not call it again.
  _isRunning = shouldRun;
  if (shouldRun) {
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::Retire() {
  if (_isRetired) return;
  _isRetired = true;
  if (_isCreated) {
    Refresh();
    OnDestroy();
    World::Current()._components.Remove(*this);
  }
  EndSubscriptions();
}

}  // namespace plumopal

/*
 * Builds the listed objects under one root that outlives its scene.
 */
#include "core/start/global_objects.h"

#include "core/ui/dont_destroy.h"

namespace plumopal {

void GlobalObjects::Load(Object& scene, const std::vector<GlobalObject>& objects) {
  // The root carries DontDestroy, so later calls find it and add nothing.
  if (DontDestroy::TryInstance()) return;
  Object& root = scene.AddChild("[GlobalObjects]", [](Object& object) { object.Add<DontDestroy>({}); });
  for (const auto& [name, build] : objects) root.AddChild(name, build);
}

}  // namespace plumopal

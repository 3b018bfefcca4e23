/*
 * Finds an object's pointer handlers by casting its running components to their second base, and
 * climbs the parents to the nearest object that has one.
 */
#include "engine/ui/pointer_handler.h"

#include "engine/scene/object.h"

namespace plumopal {

std::vector<PointerHandler*> PointerHandler::On(const Object& object) {
  std::vector<PointerHandler*> handlers;
  for (const auto& component : object.Components()) {
    if (!component->IsRunning()) continue;
    if (auto* handler = dynamic_cast<PointerHandler*>(component.get())) handlers.push_back(handler);
  }
  return handlers;
}

Object* PointerHandler::NearestOwner(Object* object) {
  while (object && On(*object).empty()) object = object->Parent();
  return object;
}

}  // namespace plumopal

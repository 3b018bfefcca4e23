#include "core/ui/dont_destroy.h"

#include <vector>

namespace plumopal {

void DontDestroy::OnCreate() {
  if (!BecomeInstance()) return;
  Owner().MakePersistent();
  if (!_activateChild) return;

  // A child may leave for another parent as it wakes.
  std::vector<Object*> children;
  for (const auto& child : Owner().Children()) children.push_back(child.get());
  for (Object* child : children) child->SetActive(true);
}

}  // namespace plumopal

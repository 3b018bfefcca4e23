#pragma once

#include "engine/scene/component.h"

namespace plumopal {

/// Goes on a chain's last link. Hangs the joint of that link, and of each object above it, on its parent's body.
class ChainGenerator final : public Component {
 private:
  void OnEnable() override;
};

}  // namespace plumopal

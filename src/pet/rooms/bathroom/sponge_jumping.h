#pragma once

#include "engine/scene/component.h"
#include "pet/rooms/bathroom/tool_hint.h"

namespace plumopal {

/// Makes the sponge hop while the pet badly needs a wash. Its object also has an `OrientationTracker` and an animator.
class SpongeJumping final : public Component {
 public:
  bool IsSpongeTaken() const;

 private:
  void OnFrame() override;

  ToolHint _hint;
};

}  // namespace plumopal

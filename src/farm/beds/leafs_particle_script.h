#pragma once

#include "engine/scene/object.h"

namespace plumopal {

/// Plays the particles on its object in short bursts.
class LeafsParticleScript final : public Component {
 public:
  /// Does not lengthen a burst that is under way.
  void PlayLeafEffect();

 private:
  Subscription _burst;
};

}  // namespace plumopal

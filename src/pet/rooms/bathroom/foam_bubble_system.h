#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace plumopal {

/// The dollops of foam that cling to the pet for a while. The bigger one is, the sooner it bursts.
class FoamBubbleSystem final : public Component {
 public:
  struct Setup {
    /// Builds a dollop, which is then scaled to between 0.02 and 0.05.
    Template protoBubble;
    /// What they move with.
    Ref<Object> headBone;
    int maxBubbleCount = 0;
    /// The share of the calls of `Emit` that leave a dollop.
    float chance = 1;
  };

  explicit FoamBubbleSystem(Setup setup);

  /// Nothing appears while the most that there may be are showing.
  void Emit(const Vec3& position);
  /// Bursts those that are higher in the world than that.
  void BurstAbove(float height);

 private:
  struct Bubble {
    Ref<Object> object;
    float lifeTime = 0;
    float maxLifeTime = 0;
  };

  void OnFrame() override;

  Bubble* SpareBubble();

  Template _protoBubble;
  Ref<Object> _headBone;
  int _maxBubbleCount;
  float _chance;
  std::vector<Bubble> _bubbles;
};

}  // namespace plumopal

#pragma once

#include "engine/scene/object.h"

namespace plumopal {

/// Spins a loader of the cartoon room, such as the one over the player while an episode opens.
class CartoonsPreloaderRotator final : public Component {
 public:
  struct Setup {
    /// Turns at each frame while it is active.
    Ref<Object> preloaderImg;
  };

  explicit CartoonsPreloaderRotator(const Setup& setup) : _preloaderImg(setup.preloaderImg) {}

 private:
  void OnFrame() override;

  Ref<Object> _preloaderImg;
  float _angle = 0;
};

}  // namespace plumopal

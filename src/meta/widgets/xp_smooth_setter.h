#pragma once

#include "engine/scene/component.h"

namespace plumopal {

class Image;

/// Lets the experience bar climb slowly to where the player is, and round again after a rise in level.
class XPSmoothSetter final : public Component {
 public:
  explicit XPSmoothSetter(Ref<Image> fill) : _fill(fill) {}

 private:
  void OnCreate() override;
  void OnFrame() override;
  void ChangeXP(int xp);

  Ref<Image> _fill;
  float _targetFillLevel = 0;
  float _currentFillLevel = 0;
  bool _nextLevel = false;
};

}  // namespace plumopal

#pragma once

#include "engine/scene/singleton.h"

namespace plumopal {

/// The one root whose children survive scene loads. A second destroys its own object.
class DontDestroy final : public Singleton<DontDestroy> {
 public:
  struct Setup {
    /// Activates the direct children, which lets them wait until it is known that this root stays.
    bool activateChild = false;
  };

  explicit DontDestroy(const Setup& setup) : _activateChild(setup.activateChild) {}

 private:
  void OnCreate() override;

  bool _activateChild;
};

}  // namespace plumopal

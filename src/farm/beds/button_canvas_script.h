#pragma once

#include <vector>

#include "engine/reactive/observable.h"
#include "engine/scene/object.h"

namespace plumopal {

/// The canvas of the beds' overlays. It steps aside while the player is busy with something else.
class ButtonCanvasScript final : public Component {
 public:
  /// Hides the canvas while the flag is set. The flag must belong to the same scene.
  void HideWhile(const Observable<bool>& isBusy);

 private:
  void UpdateButtonsCanvas();

  std::vector<const Observable<bool>*> _reasons;
};

}  // namespace plumopal

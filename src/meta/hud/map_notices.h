#pragma once

#include <string>

#include "engine/scene/object.h"

namespace plumopal {

class Animator;
class ButtonRedMarker;
class HudMap;

/// Calls the player to the farm and the greenhouse: a red marker while something waits there, and a bounce until the
/// place has been learned. The map's button does the same for both.
class MapNotices final : public Component {
 public:
  struct Sign {
    Ref<ButtonRedMarker> marker;
    /// Has the switch "Bounce".
    Ref<Animator> animator;
  };

  struct Setup {
    Ref<HudMap> map;
    Sign mapBtn;
    Sign farmMapBtn;
    Sign breedingMapBtn;
  };

  explicit MapNotices(const Setup& setup) : _view(setup) {}

 private:
  void OnCreate() override;
  void OnSceneLoad(const std::string& scene);
  void OnMapOpen();
  void UpdateMapButtonNotify();
  void UpdateInnerMapMarkers();
  static bool MapButtonAnimated();

  Setup _view;
};

}  // namespace plumopal

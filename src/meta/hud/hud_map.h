#pragma once

#include <functional>

#include "engine/reactive/event.h"
#include "engine/scene/object.h"

namespace plumopal {

class Button;
class Text;

/// The map of the places that the pet can travel to, with a marker on the one where it is.
class HudMap final : public Component {
 public:
  struct Setup {
    Ref<Object> map;
    Ref<Button> closeMapBtn;
    Ref<Button> homeMapBtn;
    Ref<Button> farmMapBtn;
    Ref<Button> breedingMapBtn;
    Ref<Button> breedingLockedBtn;
    Ref<Text> breedingLockedText;
    Ref<Button> marker;
  };

  explicit HudMap(const Setup& setup);

  void DisplayMap(bool display);

  Event<> OnOpen;
  /// The player has looked in on the greenhouse, which may have handed over what it held.
  Event<> OnGreenhouseVisit;

 private:
  void OnCreate() override;
  /// Makes the trip unless an urgent need keeps the pet where it is.
  void GoTo(const std::function<void()>& trip);
  void LeaveForFarm();
  void VisitGreenhouse();
  Button& ButtonOfActiveScene() const;

  Ref<Object> _map;
  Ref<Button> _closeMapBtn;
  Ref<Button> _homeMapBtn;
  Ref<Button> _farmMapBtn;
  Ref<Button> _breedingMapBtn;
  Ref<Button> _breedingLockedBtn;
  Ref<Text> _breedingLockedText;
  Ref<Button> _marker;
};

}  // namespace plumopal

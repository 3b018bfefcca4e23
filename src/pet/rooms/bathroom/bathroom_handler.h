#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace plumopal {

class Animator;
class InputController;
class PlayerController;

/// The bathroom's two doors: the toilet's, with its hint and its step of the tutorial, and the way out.
class BathroomHandler final : public Component {
 public:
  struct Setup {
    Ref<InputController> livingroomDoor;
    Ref<InputController> toiletDoor;
    Ref<Animator> doorAnimator;
    Ref<PlayerController> player;
    Ref<Object> hand;
  };

  explicit BathroomHandler(const Setup& setup);

  /// Sends the pet behind the door, unless it is busy or has no need to go. Its performance fills the need.
  void GoToToilet();
  /// The same at a run, whatever it is doing.
  void GoToToiletExtreme();
  void OnToilet(bool isCrit);
  /// Rattles the toilet's door, unless the player has found it already.
  void DisplayTip();
  void EnableFingerTip(bool enabled);

 private:
  static constexpr float TIP_DELAY = 3;

  void OnStart() override;

  /// False when the pet refuses.
  bool SendThroughDoor(std::string_view doorTrigger);
  void FinishToiletStep();

  Ref<InputController> _livingroomDoor;
  Ref<InputController> _toiletDoor;
  Ref<Animator> _doorAnimator;
  Ref<PlayerController> _player;
  Ref<Object> _hand;

  bool _canShowToiletTip = false;
};

}  // namespace plumopal

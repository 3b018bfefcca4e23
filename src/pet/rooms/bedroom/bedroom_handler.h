#pragma once

#include <vector>

#include "engine/scene/singleton.h"

namespace plumopal {

class Animator;
class Button;
class Image;
class InputController;
class PlayerController;

/// The lamps that put the pet to bed and wake it, and the dream that it offers while it sleeps.
class BedroomHandler final : public Singleton<BedroomHandler> {
 public:
  struct Setup {
    Ref<PlayerController> player;
    std::vector<Ref<InputController>> sleepButtons;
    Ref<InputController> kitchenDoor;
    Ref<Object> hand;
    Ref<Object> dreamCanvas;
    Ref<Button> play;
    Ref<Image> preview;
  };

  explicit BedroomHandler(Setup setup);

  bool IsDreamsActive() const { return _dreamCanvas->IsActive(); }
  /// Follows the pet into and out of its deep sleep.
  void ShowDreams(bool isActive);
  void SetHandVisible(bool visible) { _hand->SetActive(visible); }

 private:
  static constexpr float TIP_DELAY = 3;

  void OnCreate() override { BecomeInstance(); }
  void OnStart() override;
  void OnDestroy() override;

  void LampClick();
  void PlayCartoon();
  void OnTired(bool isCrit);
  void TryDisplayTip();

  Ref<PlayerController> _player;
  std::vector<Ref<InputController>> _sleepButtons;
  Ref<InputController> _kitchenDoor;
  Ref<Object> _hand;
  Ref<Object> _dreamCanvas;
  Ref<Button> _play;
  Ref<Image> _preview;
  bool _canShowTip = false;
};

/// The night light is on while the pet sleeps.
class BedroomNightLightController final : public Component {
 public:
  struct Setup {
    Ref<Animator> characterAnimator;
    Ref<Animator> nightLightAnimator;
  };

  explicit BedroomNightLightController(const Setup& setup)
      : _characterAnimator(setup.characterAnimator), _nightLightAnimator(setup.nightLightAnimator) {}

 private:
  void OnFrame() override;

  Ref<Animator> _characterAnimator;
  Ref<Animator> _nightLightAnimator;
};

}  // namespace plumopal

#pragma once

#include <memory>
#include <vector>

#include "engine/scene/singleton.h"

namespace plumopal {

class Animator;
class AudioClip;
class AudioSource;
class CameraController;
class Collider;
class Eraser;
class InputController;
class Material;
class SpeechRepeater;

/// The hub of the house: its hot spots, and the painting that the pet makes at the easel.
class LivingRoomHandler final : public Singleton<LivingRoomHandler> {
 public:
  struct Setup {
    Ref<InputController> kitchenDoor;
    Ref<InputController> bathroomDoor;
    Ref<InputController> wardrobe;
    Ref<InputController> sofa;
    Ref<InputController> lamp;
    Ref<InputController> console;
    Ref<InputController> malbertInputController;
    Ref<Object> hand;
    Ref<CameraController> cameraController;

    Ref<Animator> plumoAnimator;
    Ref<SpeechRepeater> speechRepeater;
    std::shared_ptr<Material> plumoTailFur;
    std::vector<Ref<Collider>> plumoTapZones;
    /// On an object of its own, which is active only while the pet paints.
    Ref<InputController> plumoPaintInputController;
    Ref<Eraser> plumoBrushScript;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> paintSound;
  };

  explicit LivingRoomHandler(Setup setup);

  void TurnOffHand() { _hand->SetActive(false); }

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnStart() override;

  void AddListenersToInputControllers();
  void RemoveListenersFromInputControllers() { _hotSpots.clear(); }
  static void GoToMinigames();
  static void GoToSleep();

  void StartPlumoBrushAnimation();
  void PlumoTapWhilePainting();
  void OpenPlumoBrush();
  /// Takes the room away from the player for the painting, or gives it back.
  void SetPainting(bool isPainting);

  Ref<InputController> _kitchenDoor;
  Ref<InputController> _bathroomDoor;
  Ref<InputController> _wardrobe;
  Ref<InputController> _sofa;
  Ref<InputController> _lamp;
  Ref<InputController> _console;
  Ref<InputController> _malbertInputController;
  Ref<Object> _hand;
  Ref<CameraController> _cameraController;
  Ref<Animator> _plumoAnimator;
  Ref<SpeechRepeater> _speechRepeater;  ///< Null once it has removed itself.
  std::shared_ptr<Material> _plumoTailFur;
  std::vector<Ref<Collider>> _plumoTapZones;
  Ref<InputController> _plumoPaintInputController;
  Ref<Eraser> _plumoBrushScript;
  Ref<AudioSource> _audioSource;
  std::shared_ptr<const AudioClip> _paintSound;

  std::vector<Subscription> _hotSpots;
  bool _isMalbert = false;
};

}  // namespace plumopal

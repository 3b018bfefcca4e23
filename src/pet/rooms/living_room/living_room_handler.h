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
class FortuneWheelHandler;
class InputController;
class Material;
class MicroGamesUI;
class PlayerController;
class SpeechRepeater;

/// The hub of the house: its hot spots, the painting that the pet makes at the easel, and the panel of small games
/// played in place, which the slot machine opens.
class LivingRoomHandler final : public Singleton<LivingRoomHandler> {
 public:
  struct Setup {
    Ref<InputController> kitchenDoor;
    Ref<InputController> bathroomDoor;
    Ref<InputController> wardrobe;
    Ref<InputController> sofa;
    Ref<InputController> lamp;
    Ref<InputController> console;
    /// Opens the cartoon room.
    Ref<InputController> tv;
    Ref<InputController> slotMachine;
    Ref<InputController> fortuneWheelBacket;
    /// Leads to the daily board; shown once the boards are allowed. Its animator has the switch "Bounce", for a
    /// task whose reward waits.
    Ref<InputController> noticeBoard;
    Ref<Animator> noticeBoardAnimator;
    Ref<InputController> malbertInputController;
    Ref<Object> hand;
    Ref<FortuneWheelHandler> fortuneWheelHandler;
    /// Hidden while the wheel rests.
    Ref<Object> fortuneWheelBacketObject;
    Ref<CameraController> cameraController;
    Ref<MicroGamesUI> microgamesUI;

    Ref<PlayerController> plumo;
    /// Where the pet stands, and where it waits out of sight while a small game needs the room.
    Ref<Object> plumoStandartPosition;
    Ref<Object> plumoDisabledPosition;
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

  /// Enters the mode of the small games, with the pet on the rug or out of sight, or leaves it (`value` false).
  /// Meanwhile the pet takes no taps and starts nothing of its own, the talk-back is silent and the easel is away.
  /// Leaving gives back the talk-back as it was on entering.
  void OnMicrogamesActive(bool value, bool hidePlumo);

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnStart() override;

  void AddListenersToInputControllers();
  void RemoveListenersFromInputControllers() { _hotSpots.clear(); }
  void RefuseUntilTheTutorialEnds();
  static void GoToMinigames();
  static void GoToCartoons();
  static void GoToSleep();
  void OpenMicroGames();
  void OpenFortuneWheel();
  void ShowNoticeBoard();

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
  Ref<InputController> _tv;
  Ref<InputController> _slotMachine;
  Ref<InputController> _fortuneWheelBacket;
  Ref<InputController> _noticeBoard;
  Ref<Animator> _noticeBoardAnimator;
  Ref<InputController> _malbertInputController;
  Ref<Object> _hand;
  Ref<FortuneWheelHandler> _fortuneWheelHandler;
  Ref<Object> _fortuneWheelBacketObject;
  Ref<CameraController> _cameraController;
  Ref<MicroGamesUI> _microgamesUI;
  Ref<PlayerController> _plumo;
  Ref<Object> _plumoStandartPosition;
  Ref<Object> _plumoDisabledPosition;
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
  bool _isMicroGames = false;
  /// Whether the talk-back ran before the small games.
  bool _prevSpeechState = false;
};

}  // namespace plumopal

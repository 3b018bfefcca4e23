/*
 * Decides what a tap in the living room does, and swaps that as the room changes mode. `_hotSpots`
 * holds the tap subscriptions of the doors and furniture: clearing it silences them while the
 * micro games or the painting take over, and filling it again gives them back. The painting runs
 * from a tap on the easel, through a tap on the pet and a short delay, to the eraser, whose OnHide
 * returns the room to the player.
 */
#include "pet/rooms/living_room/living_room_handler.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/time/timers.h"
#include "core/audio/sound_manager.h"
#include "core/constants/animator_keys.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/ui/input_controller.h"
#include "meta/hud/main_ui.h"
#include "meta/tasks/daily_tasks_data.h"
#include "meta/tutorial/main_tutorial.h"
#include "meta/warnings/warning_window.h"
#include "meta/wheel/fortune_wheel_handler.h"
#include "minigames/micro/micro_games_ui.h"
#include "pet/player_controller.h"
#include "pet/rooms/camera_controller.h"
#include "pet/rooms/living_room/eraser.h"
#include "pet/speech_repeater.h"

namespace plumopal {
namespace {

constexpr Color kPaintedTail{1, 0, 0, 1};
/// From the tap on the painting pet until its paint hits the screen.
constexpr float kFlickSeconds = 0.6f;
constexpr char kIdle[] = "idle";

}  // namespace

LivingRoomHandler::LivingRoomHandler(Setup setup)
    : _kitchenDoor(setup.kitchenDoor),
      _bathroomDoor(setup.bathroomDoor),
      _wardrobe(setup.wardrobe),
      _sofa(setup.sofa),
      _lamp(setup.lamp),
      _console(setup.console),
      _tv(setup.tv),
      _slotMachine(setup.slotMachine),
      _fortuneWheelBacket(setup.fortuneWheelBacket),
      _noticeBoard(setup.noticeBoard),
      _noticeBoardAnimator(setup.noticeBoardAnimator),
      _malbertInputController(setup.malbertInputController),
      _hand(setup.hand),
      _fortuneWheelHandler(setup.fortuneWheelHandler),
      _fortuneWheelBacketObject(setup.fortuneWheelBacketObject),
      _cameraController(setup.cameraController),
      _microgamesUI(setup.microgamesUI),
      _plumo(setup.plumo),
      _plumoStandartPosition(setup.plumoStandartPosition),
      _plumoDisabledPosition(setup.plumoDisabledPosition),
      _plumoAnimator(setup.plumoAnimator),
      _speechRepeater(setup.speechRepeater),
      _plumoTailFur(std::move(setup.plumoTailFur)),
      _plumoTapZones(std::move(setup.plumoTapZones)),
      _plumoPaintInputController(setup.plumoPaintInputController),
      _plumoBrushScript(setup.plumoBrushScript),
      _audioSource(setup.audioSource),
      _paintSound(std::move(setup.paintSound)) {}

void LivingRoomHandler::OnStart() {
  GameManager::EnableMainUi();
  GameManager::ShowMainUi();
  const MainTutorial& tutorial = GameManager::MainTutorial();
  _hand->SetActive(tutorial.CurrentState().Value() == EMainTutorial::JOY);
  ShowNoticeBoard();
  // The choice is made once, at the start. Returning here leaves the wheel, the easel and the
  // painting without their working handlers.
  if (!tutorial.IsFinished()) return RefuseUntilTheTutorialEnds();

  _fortuneWheelHandler->CooldownStarted.Subscribe(*this, [this] { _fortuneWheelBacketObject->SetActive(false); });
  _fortuneWheelHandler->CooldownEnded.Subscribe(*this, [this] { _fortuneWheelBacketObject->SetActive(true); });
  // The two events tell only of changes, so the state at the start has to be applied by hand.
  _fortuneWheelBacketObject->SetActive(!FortuneWheelHandler::IsCooldown());
  AddListenersToInputControllers();
  // These two are kept out of `_hotSpots` on purpose: the painting clears that list when it
  // begins, yet still needs the tap on the pet to go on.
  _malbertInputController->OnClick.Subscribe(*this, [this] { StartPlumoBrushAnimation(); });
  _plumoPaintInputController->OnClick.Subscribe(*this, [this] { PlumoTapWhilePainting(); });
}

void LivingRoomHandler::AddListenersToInputControllers() {
  // Clearing first makes a repeated call harmless; otherwise one tap on a door would load its
  // scene twice. The subscriptions below name no owner and last only as long as `_hotSpots` keeps
  // them.
  RemoveListenersFromInputControllers();
  _hotSpots.push_back(_kitchenDoor->OnClick.Subscribe([] { GameManager::LoadScene(SceneName::KITCHEN); }));
  _hotSpots.push_back(_bathroomDoor->OnClick.Subscribe([] { GameManager::LoadScene(SceneName::BATHROOM); }));
  _hotSpots.push_back(_wardrobe->OnClick.Subscribe([] { GameManager::LoadScene(SceneName::WARDROBE); }));
  _hotSpots.push_back(_sofa->OnClick.Subscribe(GoToSleep));
  _hotSpots.push_back(_lamp->OnClick.Subscribe(GoToSleep));
  _hotSpots.push_back(_console->OnClick.Subscribe(GoToMinigames));
  _hotSpots.push_back(_tv->OnClick.Subscribe(GoToCartoons));
  _hotSpots.push_back(_slotMachine->OnClick.Subscribe([this] { OpenMicroGames(); }));
  _hotSpots.push_back(_fortuneWheelBacket->OnClick.Subscribe([this] { OpenFortuneWheel(); }));
  _hotSpots.push_back(_noticeBoard->OnClick.Subscribe(MainUi::GoToDailyTasks));
}

void LivingRoomHandler::RefuseUntilTheTutorialEnds() {
  // The room opens up only after the first lesson; until then a tap on what is still shut says so.
  for (const Ref<InputController>& hotSpot : {_kitchenDoor, _bathroomDoor, _wardrobe, _sofa, _lamp, _console, _tv,
                                              _slotMachine, _fortuneWheelBacket, _malbertInputController}) {
    _hotSpots.push_back(hotSpot->OnClick.Subscribe([] { SoundManager::PlaySfx(SoundManager::kRefusedSound); }));
  }
}

void LivingRoomHandler::ShowNoticeBoard() {
  const bool isAllowed = DailyTasksData::AreAllowed();
  _noticeBoard->Owner().SetActive(isAllowed);
  if (isAllowed) _noticeBoardAnimator->SetBool("Bounce", DailyTasksData::HasCompleteTasks());
}

void LivingRoomHandler::GoToMinigames() {
  WarningWindow::Instance().Show([] { GameManager::LoadScene(SceneName::MINIGAMES); });
}

void LivingRoomHandler::GoToCartoons() { MainUi::GoToCartoons(); }

void LivingRoomHandler::GoToSleep() {
  if (PlayerController::CanSleep()) {
    GameManager::LoadScene(SceneName::BEDROOM);
  } else {
    PlayerController::Instance().PlayNoWant();
  }
}

void LivingRoomHandler::OpenMicroGames() {
  // Without this, a tap could still set off a door or a lamp behind the panel. The handler for
  // OnHide below puts the spots back.
  RemoveListenersFromInputControllers();
  GameManager::HideMainUi();
  _microgamesUI->Show();
  _cameraController->BlockMove(true);
  // Subscribed anew at each opening and good for one hide, so the handlers don't pile up when the
  // panel is opened again.
  _microgamesUI->OnHide.SubscribeOnce(*this, [this] {
    GameManager::ShowMainUi();
    _cameraController->BlockMove(false);
    AddListenersToInputControllers();
  });
}

void LivingRoomHandler::OpenFortuneWheel() {
  // Only the main UI gives way to the wheel; this method leaves the hot spots and the camera as
  // they are.
  GameManager::HideMainUi();
  _fortuneWheelHandler->Show();
  _fortuneWheelHandler->OnHide.SubscribeOnce(*this, [] { GameManager::ShowMainUi(); });
}

void LivingRoomHandler::OnMicrogamesActive(bool value, bool hidePlumo) {
  for (const Ref<Collider>& zone : _plumoTapZones) zone->SetEnabled(!value);
  _plumo->SetOnTapCooldown(value);
  _plumoAnimator->Play(kIdle);
  // A tap that came just before the change may have left its trigger set, and the pet would then
  // react after the jump to idle.
  _plumoAnimator->ResetTrigger(AnimatorKeys::onTapId);
  _plumoAnimator->SetBool(AnimatorKeys::isAnimatedId, value);
  _plumoAnimator->SetBool(AnimatorKeys::isDisabledAnimationsId, value);
  if (value) {
    SoundManager::StopSfx();
    // Remembered only on the way in. A second call with `value` true, say to hide the pet as well,
    // would find the talk-back already off and store that as the state to return to.
    if (!_isMicroGames && _speechRepeater) _prevSpeechState = _speechRepeater->IsEnabled();
    if (_speechRepeater) _speechRepeater->SetEnabled(false);
  } else if (_isMicroGames && _speechRepeater) {
    // Reached only when the mode was really on, so a call with `value` false at other times leaves
    // the talk-back alone.
    _speechRepeater->SetEnabled(_prevSpeechState);
  }
  // Updated after the checks above, which need to know the mode before this call.
  _isMicroGames = value;
  _malbertInputController->Owner().SetActive(!value);
  // `hidePlumo` counts on leaving too: a call with false and true ends the mode but keeps the pet
  // at the disabled position.
  _plumo->Owner().SetPosition((hidePlumo ? _plumoDisabledPosition : _plumoStandartPosition)->Position());
}

void LivingRoomHandler::StartPlumoBrushAnimation() {
  // The flag stays up from here until the eraser hides, so the painting can't be started twice.
  if (_isMalbert) return;
  SetPainting(true);
  _plumoPaintInputController->Owner().SetActive(true);
  SoundManager::StopSfx();
  _plumoAnimator->SetBool("malbertLoop", true);
  _plumoAnimator->SetTrigger("malbert");
}

void LivingRoomHandler::PlumoTapWhilePainting() {
  _plumoAnimator->SetBool("malbertLoop", false);
  // Closes the paint input at once. A second tap within the 0.6 seconds of the flick would
  // otherwise open the eraser twice.
  _plumoPaintInputController->Owner().SetActive(false);
  CallAfter(*this, kFlickSeconds, [this] { OpenPlumoBrush(); });
}

void LivingRoomHandler::OpenPlumoBrush() {
  _audioSource->PlayOneShot(_paintSound);
  _plumoBrushScript->Show();
  // The room stays locked until the eraser hides, whether the picture has faded out by itself or
  // Hide was called from elsewhere.
  _plumoBrushScript->OnHide.SubscribeOnce(*this, [this] { SetPainting(false); });
}

// Every setting here follows from `isPainting`, so the end undoes what the start did. What is
// added for the painting belongs in this method, or the room won't get it back. The talk-back is
// simply switched on at the end, while the small games restore what they found.
void LivingRoomHandler::SetPainting(bool isPainting) {
  _isMalbert = isPainting;
  // The tail's material is optional, and so is the speech repeater below.
  if (_plumoTailFur) _plumoTailFur->Settings().color = isPainting ? kPaintedTail : kWhite;
  _plumoAnimator->SetBool(AnimatorKeys::isAnimatedId, isPainting);
  if (_speechRepeater) _speechRepeater->SetEnabled(!isPainting);
  for (const Ref<Collider>& zone : _plumoTapZones) zone->SetEnabled(!isPainting);
  // The pet paints on an easel of its own.
  _malbertInputController->Owner().SetActive(!isPainting);
  _cameraController->BlockMove(isPainting);
  if (isPainting) {
    RemoveListenersFromInputControllers();
    GameManager::HideMainUi();
  } else {
    GameManager::ShowMainUi();
    AddListenersToInputControllers();
  }
}

}  // namespace plumopal

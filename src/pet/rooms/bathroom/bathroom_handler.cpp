/*
 * Sends the pet through the toilet door, on a tap or at once on arrival when the toilet need is at
 * zero, and runs the door's hint and the tutorial's finger. Both routes meet in `SendThroughDoor`,
 * which ends the hint, asks the needs manager, and then starts the pet and the door together.
 */
#include "pet/rooms/bathroom/bathroom_handler.h"

#include "engine/animation/animator.h"
#include "engine/time/timers.h"
#include "core/constants/animator_keys.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/ui/input_controller.h"
#include "meta/hud/main_ui.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_manager.h"
#include "pet/player_controller.h"

namespace plumopal {
namespace {

constexpr char kShowTip[] = "ShowTip";

bool IsToiletStep() { return GameManager::MainTutorial().CurrentState().Value() == EMainTutorial::TOILET; }

}  // namespace

BathroomHandler::BathroomHandler(const Setup& setup)
    : _livingroomDoor(setup.livingroomDoor),
      _toiletDoor(setup.toiletDoor),
      _doorAnimator(setup.doorAnimator),
      _player(setup.player),
      _hand(setup.hand) {}

void BathroomHandler::OnStart() {
  GameManager::EnableMainUi();
  _toiletDoor->OnClick.Subscribe(*this, [this] { GoToToilet(); });
  EnableFingerTip(IsToiletStep());
  // Checked once, at the start. With the tutorial unfinished, the exit door gets no handler here
  // and the hint stays off.
  if (!GameManager::MainTutorial().IsFinished()) return;

  _livingroomDoor->OnClick.Subscribe(*this, [] { GameManager::LoadScene(SceneName::LIVINGROOM); });
  if (NeedsManager::Toilet().Level.Value() == 0) {
    _player->Owner().GetInChildren<Animator>()->SetTrigger("GoToToiletExtreme");
    GoToToiletExtreme();
  } else {
    _canShowToiletTip = true;
  }
  NeedsManager::Toilet().IsCritical.Subscribe(*this, [this](bool isCrit) { OnToilet(isCrit); });
}

void BathroomHandler::GoToToilet() {
  if (_player->IsAnimated()) return;
  // The order matters: the tutorial step is finished only if the pet has really gone.
  if (SendThroughDoor(AnimatorKeys::openDoorId) && IsToiletStep()) FinishToiletStep();
}

void BathroomHandler::GoToToiletExtreme() { SendThroughDoor(AnimatorKeys::extremeDoorId); }

bool BathroomHandler::SendThroughDoor(std::string_view doorTrigger) {
  // Cleared before the pet is asked, so even a refused tap ends the hint, and a tip that is
  // already waiting shows nothing.
  _canShowToiletTip = false;
  _doorAnimator->SetBool(kShowTip, false);
  // A raise of zero only asks whether the pet is willing.
  if (!NeedsManager::Instance().IncreaseNeed(ENeedType::TOILET, 0)) return false;
  _player->GoToToilet();
  _doorAnimator->SetTrigger(doorTrigger);
  return true;
}

void BathroomHandler::FinishToiletStep() {
  _player->ResetToiletTrigger();
  EnableFingerTip(false);
  MainTutorial::MarkStepDone(ENeedType::TOILET);
  GameManager::MainTutorial().NextState();
  GameManager::MainUi().InitView();
}

void BathroomHandler::OnToilet(bool isCrit) {
  // `DisplayTip` reads the flag when the delay ends, so a tap on the door within those 3 seconds
  // still cancels the tip.
  if (isCrit) CallAfter(*this, TIP_DELAY, [this] { DisplayTip(); });
}

void BathroomHandler::DisplayTip() {
  if (_canShowToiletTip) _doorAnimator->SetBool(kShowTip, true);
}

void BathroomHandler::EnableFingerTip(bool enabled) { _hand->SetActive(enabled); }

}  // namespace plumopal

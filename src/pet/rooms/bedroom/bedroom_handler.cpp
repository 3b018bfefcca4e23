/*
 * Connects the bedroom's lamps, door and dream screen to the pet's sleep. A lamp tap wakes the
 * pet, sends it to bed or makes it refuse, depending on its state and its rest. The dream screen
 * offers a cartoon, and playing that fills the need for sleep. The tutorial's progress gates most
 * of these paths, and one flag decides whether the pointing hand may still appear as a tip. The
 * night light simply copies the pet's sleep flag.
 */
#include "pet/rooms/bedroom/bedroom_handler.h"

#include "platform/http.h"
#include "platform/log.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/resources/resources.h"
#include "engine/system/application.h"
#include "engine/time/timers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "cartoons/cartoons_wnd.h"
#include "core/audio/sound_manager.h"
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

/// From here up the pet is not tired enough to go to bed.
constexpr float kRested = 50;

bool IsTutorialFinished() { return GameManager::MainTutorial().IsFinished(); }

}  // namespace

BedroomHandler::BedroomHandler(Setup setup)
    : _player(setup.player),
      _sleepButtons(std::move(setup.sleepButtons)),
      _kitchenDoor(setup.kitchenDoor),
      _hand(setup.hand),
      _dreamCanvas(setup.dreamCanvas),
      _play(setup.play),
      _preview(setup.preview) {}

void BedroomHandler::OnStart() {
  for (const Ref<InputController>& lamp : _sleepButtons) lamp->OnClick.Subscribe(*this, [this] { LampClick(); });
  _kitchenDoor->OnClick.Subscribe(*this, [] {
    if (IsTutorialFinished()) {
      GameManager::LoadScene(SceneName::KITCHEN);
    } else {
      SoundManager::PlaySfx(SoundManager::kRefusedSound);
    }
  });
  _play->Clicked().Subscribe(*this, [this] {
    // The pet dreams the cartoon: leaving the bedroom for it must not wake it.
    _player->NeedWakeup = false;
    PlayCartoon();
  });
  if (NeedsManager::CanSleep()) _player->SleepImmediately();
  SetHandVisible(GameManager::MainTutorial().CurrentState().Value() == EMainTutorial::TIREDNESS);
  // Tips are for after the tutorial. Before that the flag stays false, and the hand depends on the
  // tutorial's state alone.
  if (!IsTutorialFinished()) return;

  _canShowTip = true;
  NeedsManager::Tiredness().IsCritical.Subscribe(*this, [this](bool isCrit) { OnTired(isCrit); });
}

void BedroomHandler::OnDestroy() { SoundManager::StopSfx(); }

// During the tutorial a tap on a sleeping or animated pet is ignored completely. Afterwards a tap
// during an animation still removes the hand and ends the tips, but leaves the pet alone.
void BedroomHandler::LampClick() {
  if (_player->IsSleep() && !IsTutorialFinished()) return;
  // In the tutorial the hand stays until the tap has worked, as it is all that shows the way on.
  if (_player->IsAnimated() && !IsTutorialFinished()) return;
  // Only `OnStart` sets this to true, so one accepted tap ends the tips until the room starts
  // again.
  _canShowTip = false;
  SetHandVisible(false);
  if (_player->IsAnimated()) return;

  if (_player->IsSleep()) {
    _player->WakeUp();
  } else if (NeedsManager::Tiredness().Level.Value() < kRested) {
    _player->GoToSleep();
  } else {
    _player->PlayNoWant();
  }
}

void BedroomHandler::ShowDreams(bool isActive) {
  if (!IsTutorialFinished()) return;
  GameManager::MainUi().SetActiveInstantSleepButton(isActive);
  const CartoonsWnd& room = GameManager::CartoonsWnd();
  // Without a connection, only cartoons that are already downloaded count, which matches the
  // choice that `PlayCartoon` makes.
  const bool hasCartoon =
      Application::Platform().http.IsReachable() ? room.HasCartoons() : room.IsDownloadedCartoonsAvailable();
  _dreamCanvas->SetActive(isActive && GameManager::CanShowSleepAds() && hasCartoon);
  // Read back after the canvas has been set, so a preview is picked only when the dream is really
  // on show.
  if (!IsDreamsActive()) return;
  const std::vector<std::string> previews = Resources::List("Previews");
  if (!previews.empty()) _preview->SetSprite(Random::Shared().Pick(previews));
}

void BedroomHandler::PlayCartoon() {
  NeedsManager::Instance().IncreaseNeedToFull(ENeedType::TIREDNESS);
  CartoonsWnd& room = GameManager::CartoonsWnd();
  if (Application::Platform().http.IsReachable()) {
    Log::Info("Trying to play random cartoon.");
    room.PlayRandom();
  } else {
    Log::Info("Trying to play downloaded cartoon.");
    room.PlayDownloaded();
  }
}

void BedroomHandler::OnTired(bool isCrit) {
  // The pet may fall asleep or a lamp may be tapped during the three seconds, so `TryDisplayTip`
  // checks both again when the time is up.
  if (isCrit) CallAfter(*this, TIP_DELAY, [this] { TryDisplayTip(); });
}

void BedroomHandler::TryDisplayTip() {
  if (_canShowTip && !_player->IsSleep()) SetHandVisible(true);
}

void BedroomNightLightController::OnFrame() {
  _nightLightAnimator->SetBool(AnimatorKeys::isSleepId, _characterAnimator->GetBool(AnimatorKeys::isSleepId));
}

}  // namespace plumopal

/*
 * Runs the wheel's window from the press of the button to the payment. `SpinButtonPressed` settles
 * the cost, then `InitSpin` draws the prize, counts the spin and saves both before the wheel
 * moves, so the turn is only a show of a result already fixed. `Turn` pays when it lands,
 * `DoClose` when it is cut short, and `LoadTime` when the last run ended before either; all three
 * go through `SetReward`, which clears the debt. The cooldown flag and the ready gate are shared
 * by the static calls, and a repeating check starts a new day of spins.
 */
#include "meta/wheel/fortune_wheel_handler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/log.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/base/run_local.h"
#include "engine/reactive/ready_gate.h"
#include "engine/system/application.h"
#include "engine/time/routine.h"
#include "engine/time/timers.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/constants/placement.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"
#include "core/ui/localization.h"
#include "meta/hud/main_ui.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "meta/wheel/fortune_wheel_marker.h"
#include "meta/wheel/fortune_wheel_reward_window_handler.h"
#include "meta/wheel/wheel_reward_sector.h"
#include "services/ads/ad_network_adapter.h"

namespace plumopal {
namespace {

/// The prices of the third, fourth and fifth spins.
constexpr std::array kTicketPrices{10, 20, 40};
constexpr int kAdsSpin = 1;
constexpr int kFirstPaidSpin = 2;
constexpr float kCheckTimeSeconds = 10;
constexpr float kShortestTurn = 1;
constexpr float kLongestTurn = 5;
constexpr float kFullTurns = 2;
/// The look of the button's price while the wheel rests.
constexpr Color kResting = kWhite.WithAlpha(0.5f);

RunLocal<ReadyGate> loaded;
RunLocal<bool> isCooldown;

// Brings an angle into one turn, also from below zero: -90 gives 270, and 720 gives 0.
float Wrap360(float degrees) { return degrees - 360 * std::floor(degrees / 360); }

const char* NameOf(WheelRewardType type) {
  switch (type) {
    case WheelRewardType::COIN: return "COIN";
    case WheelRewardType::CRYSTAL: return "CRYSTAL";
    case WheelRewardType::JACKPOT: return "JACKPOT";
    case WheelRewardType::TICKET: return "TICKET";
  }
  return "?";
}

}  // namespace

FortuneWheelHandler::FortuneWheelHandler(Setup setup)
    : Window(setup.window),
      _closeButton(setup.closeButton),
      _spinButton(setup.spinButton),
      _spinButtonText(setup.spinButtonText),
      _spinButtonAdsImage(setup.spinButtonAdsImage),
      _spinButtonFlowerImage(setup.spinButtonFlowerImage),
      _spinButtonTicketImage(setup.spinButtonTicketImage),
      _wheel(setup.wheel),
      _animationCurve(std::move(setup.animationCurve)),
      _flowerSprites(std::move(setup.flowerSprites)),
      _rewardWindowHandler(setup.rewardWindowHandler),
      _marker(setup.marker),
      _addSector(std::move(setup.addSector)),
      _rewards(std::move(setup.rewards)),
      _audioSource(setup.audioSource),
      _spinSound(std::move(setup.spinSound)) {}

void FortuneWheelHandler::Check(Lifetime& waiter, std::function<void()> callback) {
  loaded->Check(waiter, std::move(callback));
}

bool FortuneWheelHandler::IsLoad() { return loaded->IsOpen(); }
bool FortuneWheelHandler::IsCooldown() { return *isCooldown; }

void FortuneWheelHandler::OnCreate() {
  Window::OnCreate();
  // Comes before any draw, so that the first spin already uses the configured chance.
  ChangeJackpotChance();
  _closeButton->Clicked().Subscribe(*this, [this] {
    Close();
    GameManager::MainUi().UpdateTasksNotify();
  });
  _spinButton->Clicked().Subscribe(*this, [this] { SpinButtonPressed(); });
  LoadTime();
  // After the fifth spin nothing is left to do here, so dismissing the prize closes the wheel as
  // well.
  _rewardWindowHandler->OnHide.Subscribe(*this, [this] {
    if (*isCooldown) Close();
  });
  // Each sector view gets its own angle, so the later sorting of `_rewards` by a draw does not
  // disturb the wheel.
  for (const Reward& reward : _rewards) _addSector().SetReward(reward.value, reward.rewardType, reward.angle);
  CheckTime();
  UpdateUI();
  CallRepeating(*this, kCheckTimeSeconds, kCheckTimeSeconds, [this] { CheckTime(); });
  // Opened last, so that those waiting in `Check` find the times, the count and the cooldown
  // loaded.
  if (!loaded->IsOpen()) loaded->Open();
}

// Overrides the chance of the first jackpot sector; with no such sector nothing changes.
void FortuneWheelHandler::ChangeJackpotChance() {
  const auto jackpot = std::ranges::find(_rewards, RewardType::JACKPOT, &Reward::rewardType);
  if (jackpot != _rewards.end()) jackpot->chance = GameModel::Data().FortuneWheelJackpotChance;
}

void FortuneWheelHandler::LoadTime() {
  _state = FortuneWheelState::Load(Application::Now());
  *isCooldown = _state.IsCooldown();
  Log::Info("Loaded fortune wheel times.");
  Log::Info("\tFirst: {}", _state.timeFirst.ToString());
  Log::Info("\tLast: {}", _state.timeLast.ToString());
  Log::Info("\tTimes: {}", _state.spinnedTimes);
  if (_state.owed) {
    // The last run ended during a turn.
    Log::Info("Paying the prize of a spin that did not land: {} {}", NameOf(_state.owed->rewardType),
              _state.owed->value);
    SetReward(*_state.owed, false);
  }
}

void FortuneWheelHandler::CheckTime() {
  if (!_state.CheckTime(Application::Now())) return;
  UpdateUI();
  // A day can also end before its fifth spin, and then there was no rest whose end could be
  // announced.
  if (!*isCooldown) return;
  *isCooldown = false;
  CooldownEnded.Raise();
}

void FortuneWheelHandler::UpdateUI() {
  // Passing over the video uses up its place: the count goes from 1 to 2, the next spin costs 10
  // tickets, and that day holds four spins instead of five.
  if (_state.spinnedTimes == kAdsSpin && !AdNetworkAdapter::IsRewrReady()) _state.spinnedTimes = kFirstPaidSpin;
  const int spins = _state.spinnedTimes;
  const bool isResting = _state.IsCooldown();
  _spinButton->SetInteractable(!isResting);
  _spinButtonText->SetTint(isResting ? kResting : kWhite);
  _spinButtonAdsImage->SetTint(isResting ? kResting : kWhite);
  _spinButtonFlowerImage->SetSprite(_flowerSprites.at(std::clamp(spins, 0, FortuneWheelState::kMaxSpins)));
  // Leaving out the rest keeps the price index in range: 2 to 4 spins give indices 0 to 2, while 5
  // would give 3, past the last price.
  const bool isPaid = spins >= kFirstPaidSpin && !isResting;
  _spinButtonTicketImage->Owner().SetActive(isPaid);
  _spinButtonAdsImage->Owner().SetActive(spins == kAdsSpin);
  if (spins == kAdsSpin) {
    _spinButtonText->SetValue(LocalizationUtil::Tr("spin_wheel_for_ads"));
  } else if (isPaid) {
    _spinButtonText->SetValue(std::to_string(kTicketPrices.at(spins - kFirstPaidSpin)));
  } else if (isResting) {
    _spinButtonText->SetValue(LocalizationUtil::Tr("spin_wheel_rest"));
  } else {
    _spinButtonText->SetValue(LocalizationUtil::Tr("spin_wheel_free"));
  }
}

void FortuneWheelHandler::SpinButtonPressed() {
  // A second spin during a turn would replace `_item` and `_turn` before the first prize is paid.
  if (_isSpinning || *isCooldown) return;
  const int spins = _state.spinnedTimes;
  if (spins == 0) {
    InitSpin();
  } else if (spins == kAdsSpin) {
    GameManager::ShowAds(AdPlacement::FORTUNE_WHEEL, [this] { InitSpin(); });
  } else if (spins < FortuneWheelState::kMaxSpins) {
    const int price = kTicketPrices.at(spins - kFirstPaidSpin);
    if (!GameManager::Profile().IsEnoughtMoney(ECurrency::TICKET, price)) return;
    GameManager::Profile().AddCurrency(-price, ECurrency::TICKET);
    InitSpin();
  }
}

void FortuneWheelHandler::InitSpin() {
  DailyTaskProgressTracker::AddProgress(EDailyTask::SPIN_FORTUNE_WHEEL);
  // Copied, because the draw returns a reference into `_rewards`, which the next draw sorts again.
  _item = PickWheelReward(_rewards, Random::Shared().Value());
  const float duration = Random::Shared().Range(kShortestTurn, kLongestTurn);
  // The prize and the raised count go out in the same save, before the turn starts, so quitting
  // during the turn neither loses the prize nor gives the spin back.
  _state.owed = _item;
  _state.CountSpin(Application::Now());
  if (_state.IsCooldown()) CooldownStarted.Raise();
  *isCooldown = _state.IsCooldown();
  SaveTime();
  UpdateUI();
  _audioSource->PlayOneShot(_spinSound);
  _turn = StartRoutine(Turn(_item.angle, duration));
}

Routine FortuneWheelHandler::Turn(float angle, float duration) {
  _isSpinning = true;
  const float start = _rotation;
  // The way forward to the sector plus two full turns. From 300 to 45 degrees it is 105 + 720 =
  // 825, and the landing is 1125 wrapped, which is 45.
  const float total = Wrap360(angle - start) + 360 * kFullTurns;
  _landing = Wrap360(start + total);
  // The marker still holds the unwrapped end of the last turn. Without this, going from 1125 to 45
  // would count as 24 pegs passed.
  _marker->Rest(start);
  for (float t = 0; t < duration; t += Time::Delta()) {
    SetRotation(start + total * _animationCurve.Evaluate(t / duration));
    co_await NextFrame();
  }
  // The loop ends once the time is up, so its last frame falls short of the end; this puts the
  // wheel exactly on the sector.
  SetRotation(start + total);
  // Cleared before paying, so that a close from here on does not pay the same spin again in
  // `DoClose`.
  _isSpinning = false;
  Log::Info("YOU GET = {} {}", NameOf(_item.rewardType), _item.value);
  SetReward(_item, true);
}

void FortuneWheelHandler::SetRotation(float rotation) {
  // The marker gets the angle before it is wrapped; a drop from 359 to 1 would look like almost a
  // full turn backwards.
  _marker->Follow(rotation);
  _rotation = Wrap360(rotation);
  _wheel->SetLocalRotation(FromEuler({0, 0, _rotation}));
}

void FortuneWheelHandler::SetReward(const Reward& reward, bool isShown) {
  // Worked out before `owed` is reset, because at load `reward` refers to the value inside it.
  const WheelPrize prize = PrizeOf(reward);
  PayWheelPrize(prize);
  _state.owed.reset();
  SaveTime();
  if (isShown) _rewardWindowHandler->Show(prize);
}

// Leaving during a turn lands the wheel at once and pays, without the celebration.
void FortuneWheelHandler::DoClose() {
  if (!_isSpinning) return;
  // Stops the routine first, so that it cannot go on to land and pay as well.
  _turn.Dispose();
  _isSpinning = false;
  _rotation = _landing;
  _wheel->SetLocalRotation(FromEuler({0, 0, _rotation}));
  _marker->Rest(_rotation);
  Log::Info("YOU GET = {} {}", NameOf(_item.rewardType), _item.value);
  SetReward(_item, false);
}

}  // namespace plumopal

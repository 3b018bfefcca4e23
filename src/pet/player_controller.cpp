/*
 * Turns the needs' events, taps and tutorial steps into animator triggers. `OnCreate` subscribes
 * to the needs themselves, so they must be loaded before the pet is created. Many reactions go
 * through `React`, which gives way to a running animation, while eating, falling asleep and joy
 * set their triggers directly. `_isSleep` tells what the animator was last asked to play, whereas
 * the manager's `CanSleep` is the flag that keeps the rest going, and `WakeUp` clears both.
 * Whatever occupies the pet refills `_boredTime`, which `OnFrame` runs down.
 */
#include "pet/player_controller.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"
#include "core/constants/animator_keys.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/time/time_controller.h"
#include "meta/hud/main_ui.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/needs_manager.h"
#include "pet/rooms/living_room/living_room_handler.h"
#include "pet/rooms/wardrobe/wardrobe.h"
#include "pet/speech_repeater.h"
#include "pet/state_hooks.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

using namespace AnimatorKeys;

// Seconds after an accepted tap in which further taps are ignored.
constexpr float kTapCooldown = 2;
constexpr float kJoyPerTap = 5;
constexpr float kJoyPerPhrase = 3;
constexpr float kTutorialJoy = 80;
constexpr float kReminderPeriod = 3;
// Place of the body in `kTapReports`, used when joy rises without a tap to name the zone.
constexpr int kBodyZone = 1;
/// Stands for every zone during the tutorial, whose taps are not reported.
constexpr int kTutorialZone = 8;

// What is reported for one zone; the second animation is the one named when `DoJoy` picks the
// alternative.
struct TapReport {
  const char* zone;
  std::array<const char*, 2> animations;
};

// Indexed by the zone of the tap, so the order of the entries must not change.
constexpr std::array<TapReport, 4> kTapReports{{
    {"Head", {"plumo dance anim", "plumo dance anim"}},
    {"Body", {"plumo tap", "plumo tap alt"}},
    {"Arms", {"plumo tease", "plumo truba play anim"}},
    {"Legs", {"plumo perfect split", "plumo jump anim"}},
}};

}  // namespace

PlayerController::PlayerController(const Setup& setup)
    : _animator(setup.animator), _eyesPos(setup.eyesPos), _capsule(setup.capsule), _outfit(setup.outfit) {}

// Tells whether there is any rest left to gain, unlike `NeedsManager::CanSleep`, which tells
// whether the pet is asleep.
bool PlayerController::CanSleep() { return NeedsManager::Tiredness().Level.Value() < ANeed::MaxLevel; }

bool PlayerController::CanPlay() {
  return !NeedsManager::Toilet().IsCritical.Value() && !NeedsManager::Tiredness().IsCritical.Value();
}

bool PlayerController::IsAnimated() const { return _animator->GetBool(isAnimatedId); }

void PlayerController::OnCreate() {
  if (!BecomeInstance()) return;
  const auto on = [this](const Event<>& event, void (PlayerController::*reaction)()) {
    event.Subscribe(*this, [this, reaction] { (this->*reaction)(); });
  };
  NeedsManager::IsSad().Subscribe(*this, [this](bool isSad) { CheckSad(isSad); });
  on(NeedsManager::Hungry().OnCriticalValue, &PlayerController::DoCriticalHungry);
  on(NeedsManager::Hungry().OnIncrease, &PlayerController::DoEat);
  on(NeedsManager::Hungry().OnFull, &PlayerController::DoNoWantEat);
  on(NeedsManager::Tiredness().OnCriticalValue, &PlayerController::DoCriticalTiredness);
  on(NeedsManager::Tiredness().OnIncrease, &PlayerController::DoSleep);
  on(NeedsManager::Tiredness().OnFull, &PlayerController::WakeUp);
  on(NeedsManager::Toilet().OnCriticalValue, &PlayerController::DoCriticalToilet);
  on(NeedsManager::Toilet().OnFull, &PlayerController::DoNoWant);
  on(NeedsManager::Wash().OnCriticalValue, &PlayerController::DoCriticalWash);
  NeedsManager::Joy().OnIncrease.Subscribe(*this, [this] { DoJoy(kBodyZone); });
  on(SpeechRepeater::OnRepeat(), &PlayerController::EnjoyRepeating);
  on(Wardrobe::OnItemChange(), &PlayerController::BuildCharacter);
  BuildCharacter();

  const MainTutorial& tutorial = GameManager::MainTutorial();
  if (tutorial.IsFinished()) return;
  tutorial.CurrentState().Subscribe(*this, [this](EMainTutorial state) { OnTutorialStateChange(state); });
}

void PlayerController::OnStart() { _capsule->SetEnabled(!GameManager::IsCurrentScene(SceneName::LIVINGROOM)); }

void PlayerController::OnFrame() {
  // A game that has its attention puts boredom off.
  if (_animator->GetBool(isDisabledAnimationsId)) _boredTime = BORED_TIME;
  // Any critical main need halts the countdown where it stands, and it goes on from there once
  // none is left.
  if (!NeedsManager::CanBored()) return;
  _boredTime -= Time::Delta();
  // If an animation is running, `React` refuses without refilling the time, so boredom is tried
  // again each frame until the pet is free.
  if (_boredTime <= 0 && GameManager::MainTutorial().IsFinished()) React(boredId);
}

// The time away can end the sleep short of a full rest, which no event tells of.
void PlayerController::OnFocus(bool hasFocus) {
  if (hasFocus && _isSleep && !NeedsManager::CanSleep()) WakeUp();
}

void PlayerController::GoToSleep() {
  _boredTime = BORED_TIME;
  // The animation follows by way of the need: the manager raises tiredness by 0, and the resulting
  // `OnIncrease` calls `DoSleep`.
  NeedsManager::Instance().GoToSleep();
}

void PlayerController::SleepImmediately() {
  // Must be set before `GoToSleep` below, whose raise calls `DoSleep`; finding the pet asleep
  // already, that returns without playing the lying down.
  _isSleep = true;
  NeedsManager::SetCanSleep(true);
  _animator->SetBool(isSleepId, true);
  _animator->SetTrigger(sleepImmediatelyId);
  GoToSleep();
}

void PlayerController::WakeUp() {
  _boredTime = BORED_TIME;
  // Also the answer to `OnFull`, so a pet that is awake and offered rest it has no room for
  // declines it.
  if (!_isSleep) return DoNoWant();
  _isSleep = false;
  // The rest timer runs only while this flag is set, so clearing it ends the gain in tiredness.
  NeedsManager::SetCanSleep(false);
  _animator->SetBool(isSleepId, false);
  // A trigger still waiting in the animator would otherwise send the pet back to bed.
  _animator->ResetTrigger(goToSleepId);
}

// True means that the pet was asleep and `action` waits for it to get up. On false the action has
// not been kept, and the caller has to go on by itself.
bool PlayerController::WakeUpAndThen(std::function<void()> action) {
  WakeupBehavior::OnExit() = nullptr;  // A change of mind while it is getting up.
  PlayerController* pet = TryInstance();
  if (!pet || !pet->NeedWakeup || !pet->_isSleep) return false;
  pet->WakeUp();
  WakeupBehavior::OnExit() = std::move(action);
  return true;
}

void PlayerController::PlayNoWant() {
  _boredTime = BORED_TIME;
  DoNoWant();
}

void PlayerController::GoToToilet() {
  _boredTime = BORED_TIME;
  React(goToToiletId);
}

void PlayerController::ResetToiletTrigger() {
  _boredTime = BORED_TIME;
  _animator->ResetTrigger(doToiletId);
}

void PlayerController::DoOverFeed(bool value) {
  _boredTime = BORED_TIME;
  if (value) _animator->SetTrigger(doOverfeedId);
  _animator->SetBool("IsOverfeed", value);
}

void PlayerController::CanLook(bool canLook) {
  if (canLook) _animator->SetTrigger(headMotionId);
  _animator->SetBool(isHeadMotionId, canLook);
}

void PlayerController::LookTo(const Vec3& foodPos) {
  _boredTime = BORED_TIME;
  // At length 1 only the direction counts, not the distance: food at an offset of (3, 0, 4) gives
  // 0.6 and 0.
  const Vec3 direction = Normalized(foodPos - _eyesPos->Position());
  _animator->SetFloat(headXId, direction.x);
  _animator->SetFloat(headYId, direction.y);
}

void PlayerController::LookToFridge(bool isLooking) {
  _boredTime = BORED_TIME;
  _animator->SetBool(isFridgeLookingId, isLooking);
  if (isLooking) _animator->SetTrigger(lookToFridgeId);
}

void PlayerController::OnTap(int source) {
  _boredTime = BORED_TIME;
  // A tap that is ignored here has still put boredom off, but it neither raises joy nor starts the
  // cooldown.
  if (IsAnimated() || _isSleep || _onTapCoolDown) return;
  _onTapCoolDown = true;
  CallAfter(*this, kTapCooldown, [this] { _onTapCoolDown = false; });

  const MainTutorial& tutorial = GameManager::MainTutorial();
  if (!tutorial.IsFinished()) source = kTutorialZone;
  if (tutorial.CurrentState().Value() == EMainTutorial::JOY) return FinishJoyStep(source);
  NeedsManager::Instance().IncreaseNeed(ENeedType::JOY, kJoyPerTap);
  // Does not depend on the result of the raise, so a pet already full of joy still responds to the
  // tap.
  DoJoy(source);
}

void PlayerController::FinishJoyStep(int source) {
  if (LivingRoomHandler* room = LivingRoomHandler::TryInstance()) room->TurnOffHand();
  // The raise has to come before the step is marked done and the state moves on: the tutorial
  // reward is looked up by the current state and is not paid for a step already done.
  NeedsManager::Instance().IncreaseNeed(ENeedType::JOY, kTutorialJoy);
  DoJoy(source);
  MainTutorial::MarkStepDone(ENeedType::JOY);
  GameManager::MainTutorial().NextState();
  GameManager::MainUi().InitView();
}

// A reaction that comes during an animation is dropped, not queued; critical needs get another
// chance because their events repeat.
void PlayerController::React(std::string_view trigger) {
  if (IsAnimated()) return;
  _boredTime = BORED_TIME;
  _animator->SetTrigger(trigger);
}

void PlayerController::DoCriticalHungry() { React(doHungerId); }
void PlayerController::DoCriticalWash() { React(doSmellsId); }
void PlayerController::DoNoWant() { React(doNoWantId); }

void PlayerController::DoCriticalTiredness() {
  // Withdraws a request that the animator has not yet taken up, lest the pet yawn after it has
  // rested or once the running animation ends.
  if (!CanSleep() || IsAnimated()) return _animator->ResetTrigger(doSleepyId);
  React(doSleepyId);
}

void PlayerController::DoCriticalToilet() {
  if (IsAnimated()) return;
  // Only wakes the pet this time; it asks for the toilet when the event or the reminder comes
  // round again.
  if (_isSleep) return WakeUp();
  // The extreme version is for a level of exactly 0; at 0.5 the pet still asks in the ordinary
  // way.
  React(NeedsManager::Toilet().Level.Value() == 0 ? doToiletExtremeId : doToiletId);
}

void PlayerController::DoEat() {
  _boredTime = BORED_TIME;
  _animator->SetTrigger(doEatId);
}

void PlayerController::DoNoWantEat() {
  if (!IsAnimated()) _animator->SetTrigger(doOverfeedId);
}

void PlayerController::DoSleep() {
  _boredTime = BORED_TIME;
  // Each second of rest raises tiredness and so calls this again; only the first call may start
  // the animation.
  if (_isSleep) return;
  _isSleep = true;
  _animator->SetBool(isSleepId, true);
  _animator->SetTrigger(goToSleepId);
}

void PlayerController::DoJoy(int source) {
  // Joy may rise during sleep, but the pet does not get up to show it.
  if (NeedsManager::CanSleep()) return;
  // In the bathroom bubbles take the place of the tap's animation, and no tap is reported.
  if (GameManager::IsCurrentScene(SceneName::BATHROOM)) return _animator->SetTrigger(bubblesId);

  // Outside the living room the first animation of the pair is the only one; inside it the two are
  // equally likely.
  const bool isAlternative = GameManager::IsCurrentScene(SceneName::LIVINGROOM) && Random::Shared().Value() < 0.5f;
  _animator->SetInt(tapSourceId, source);
  _animator->SetInt(randomId, isAlternative);
  _animator->SetTrigger(onTapId);
  // A zone beyond the table, such as `kTutorialZone` with 8 against four entries, is animated but
  // not reported.
  if (source >= 0 && source < std::ssize(kTapReports)) {
    AnalyticsManager::TapOnPlumo(kTapReports[source].zone, kTapReports[source].animations[isAlternative]);
  }
}

void PlayerController::EnjoyRepeating() {
  // This runs `DoJoy` through `OnIncrease`, so the triggers can be withdrawn only afterwards.
  NeedsManager::Joy().Increase(kJoyPerPhrase);
  // Any joy asks for a tap's performance, but here the talking is the performance.
  _animator->ResetTrigger(onTapId);
  _animator->ResetTrigger(bubblesId);
}

void PlayerController::CheckSad(bool isSad) {
  if (!isSad) _boredTime = BORED_TIME;
  _animator->SetBool(isSadId, isSad);
}

void PlayerController::OnTutorialStateChange(EMainTutorial state) {
  // Without this the previous step's timer would go on reminding the player of what is already
  // done.
  _dCurrentAction.Dispose();
  // The finished tutorial has nothing left to remind of.
  if (state == EMainTutorial::DONE) return;
  _dCurrentAction = TimeController::SetTimerDisposable({.timeSpan = kReminderPeriod,
                                                        .isLooped = true,
                                                        .onStep = [this, state] { Remind(state); },
                                                        .isDoStepImmediately = true});
}

// Borrows the reactions to critical needs without asking whether the need is critical. Tiredness
// still keeps quiet at 100, where `DoCriticalTiredness` finds no rest to gain.
void PlayerController::Remind(EMainTutorial state) {
  switch (state) {
    case EMainTutorial::JOY: return _animator->SetTrigger("sadShort");
    case EMainTutorial::HUNGER: return DoCriticalHungry();
    case EMainTutorial::TOILET: return DoCriticalToilet();
    case EMainTutorial::TIREDNESS: return DoCriticalTiredness();
    case EMainTutorial::DONE: return;
  }
}

}  // namespace plumopal

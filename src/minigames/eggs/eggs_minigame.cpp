/*
 * Runs the egg game across four corners, each with a button, an anchor and a catapult. Buttons
 * move the pet, a routine picks catapults at intervals, and the catapults' events come back as
 * score, coins or lost health. Until the tutorial ends, that routine is not started: Restart
 * throws the first egg, its catch throws the second, and the click that answers it starts the
 * regular loop.
 */
#include "minigames/eggs/eggs_minigame.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "minigames/shared/continue_for_ads_script.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

using EPosition = EggsMinigame::EPosition;

constexpr char HIGH_SCORE_KEY[] = "EggHiscore";
constexpr int kCoinsGoldenEgg = 2;
constexpr float kChanceGoldenEgg = 0.25f;
constexpr float kFastestEggThrowDelay = 0.8f;
constexpr int kScoreSpeedUp = 50;
constexpr int kScoreSlowdown = 100;
constexpr float kSpeedUp = 0.1f;

EPosition RandomCorner() { return static_cast<EPosition>(Random::Shared().Range(0, 4)); }

// Draws again until the corner differs, which leaves the other three equally likely.
EPosition RandomCornerBut(EPosition excluded) {
  EPosition corner = RandomCorner();
  while (corner == excluded) corner = RandomCorner();
  return corner;
}

}  // namespace

EggsMinigame::EggsMinigame(const Setup& setup)
    : Singleton({.type = AnalyticsManager::MinigameType::EGGS,
                 .highScoreKey = HIGH_SCORE_KEY,
                 .bgm = "Music/eggs",
                 .windowCoinFactor = 2},
                setup.screens),
      _corners(setup.corners),
      _animal(setup.animal),
      _tutorialFinger(setup.tutorialFinger),
      _startEggThrowDelay(setup.startEggThrowDelay) {}

void EggsMinigame::OnCreate() {
  if (!BecomeInstance()) return;
  for (std::size_t i = 0; i < _corners.size(); ++i) {
    // The index is captured by value and cast to EPosition, so the corners must keep the order of
    // that enum.
    _corners[i].Button->Clicked().Subscribe(*this, [this, i] {
      if (_tutorial) EndTutorial();
      MoveToAnchor(static_cast<EPosition>(i));
    });
    Catapult& catapult = *_corners[i].Catapult;
    catapult.OnEggFly.Subscribe(*this, [this] { EggFly(); });
    catapult.OnEggCaught.Subscribe(*this, [this](EEggType type) { CatchEgg(type); });
    catapult.OnEggLost.Subscribe(*this, [this] { EggDropped(); });
  }
  Minigame::OnCreate();
}

void EggsMinigame::OnDestroy() {
  Minigame::OnDestroy();
  // The score at the time the game is left becomes the pet's joy, one for one.
  NeedsManager::Instance().IncreaseNeed(ENeedType::JOY, static_cast<float>(Score()));
}

void EggsMinigame::SetFrozen(bool isFrozen) {
  // The tutorial's second egg hangs in the air for as long as the finger shows, pause or no pause.
  const float speed = isFrozen || _tutorialFinger->IsActive() ? 0 : 1;
  for (const Corner& corner : _corners) corner.Catapult->SetSpeed(speed);
}

void EggsMinigame::Restart() {
  // The old loop goes first, or two would throw side by side after a restart.
  _throwLoop.Dispose();
  MoveToAnchor(RandomCorner());
  // Must come before StartTutorial, because AnimateCatapult skips a catapult that is still
  // throwing.
  StopThrows();
  _eggThrowDelay = _startEggThrowDelay;
  _tutorialFinger->SetActive(false);
  Minigame::Restart();
  if (_tutorial) {
    StartTutorial();
    _screens.gameoverAdsWindow->ResetUsedCount();
  } else {
    _throwLoop = StartRoutine(ThrowEggs());
  }
}

void EggsMinigame::ShowGameOver() {
  Minigame::ShowGameOver();
  // StopThrow raises no event, so clearing the eggs in flight costs no health.
  StopThrows();
}

void EggsMinigame::MoveToAnchor(EPosition position) {
  _animal->MoveTo(*At(position).Anchor);
  _currentPlumoPos = position;
  OnMoved.Raise();
}

Routine EggsMinigame::ThrowEggs() {
  while (true) {
    // Outside RUN the loop keeps ticking without throwing. The delay is read anew on each pass, so
    // a change by DelayControl counts from the next wait.
    if (_gameState == EGameState::RUN) AnimateCatapult(RandomCornerBut(_throwingCatapultPos));
    co_await Seconds(_eggThrowDelay);
  }
}

void EggsMinigame::AnimateCatapult(EPosition position) {
  Catapult& catapult = *At(position).Catapult;
  // A busy catapult means that this turn is dropped, and the last throwing corner stays as it was.
  if (catapult.IsThrowing()) return;
  catapult.Throw(Random::Shared().Value() < kChanceGoldenEgg ? EEggType::GOLDEN : EEggType::CHICKEN);
  _throwingCatapultPos = position;
}

void EggsMinigame::StopThrows() {
  for (const Corner& corner : _corners) corner.Catapult->StopThrow();
}

void EggsMinigame::CatchEgg(EEggType type) {
  _score.Set(Score() + 1);
  if (type == EEggType::GOLDEN) _coins.Set(Coins() + kCoinsGoldenEgg);
  // Reads the score, so it has to follow the increase above.
  DelayControl();
  // In the tutorial only the first catch goes on from here; it sends the second egg to a corner
  // where the pet is not standing, so that the player has to move.
  if (!_tutorial || _secondStepTutorial) return;
  _secondStepTutorial = true;
  AnimateCatapult(RandomCornerBut(_currentPlumoPos));
}

void EggsMinigame::DelayControl() {
  // Tested first, since multiples of 100 are multiples of 50 too. With a starting delay of 4
  // seconds, score 50 gives 3.9, 100 restores 4 and 150 gives 3.9 again.
  if (Score() % kScoreSlowdown == 0) {
    _eggThrowDelay = _startEggThrowDelay;
  } else if (Score() % kScoreSpeedUp == 0) {
    _eggThrowDelay -= kSpeedUp;
  }
  _eggThrowDelay = std::max(_eggThrowDelay, kFastestEggThrowDelay);
}

void EggsMinigame::EggDropped() {
  // An egg that comes down outside RUN costs nothing.
  if (_gameState != EGameState::RUN) return;
  _health.Set(Health() - 1);
  if (Health() <= 0) ShowGameOverAdsWindow();
}

void EggsMinigame::StartTutorial() {
  _secondStepTutorial = false;
  for (const Corner& corner : _corners) {
    corner.Button->SetInteractable(false);
    corner.ButtonAnimator->SetBool("Active", false);
  }
  // The first egg goes to the pet's own corner, so it is caught while all the buttons are still
  // disabled.
  AnimateCatapult(_currentPlumoPos);
}

void EggsMinigame::EggFly() {
  if (!_tutorial || !_secondStepTutorial) return;
  const Corner& corner = At(_throwingCatapultPos);
  corner.Button->SetInteractable(true);
  corner.ButtonAnimator->SetBool("Active", true);
  _tutorialFinger->MoveTo(*corner.Anchor);
  // SetFrozen looks at the finger, so while it shows, even a call to unfreeze keeps the catapults
  // at speed 0.
  _tutorialFinger->SetActive(true);
  SetFrozen(true);
}

void EggsMinigame::EndTutorial() {
  _tutorial = false;
  // The finger has to be hidden before SetFrozen(false) below, or the catapults would stay
  // stopped.
  _tutorialFinger->SetActive(false);
  for (const Corner& corner : _corners) {
    corner.Button->SetInteractable(true);
    corner.ButtonAnimator->SetBool("Active", false);
  }
  SetFrozen(false);
  _throwLoop = StartRoutine(ThrowEggs());
}

}  // namespace plumopal

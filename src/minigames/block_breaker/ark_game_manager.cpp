/*
 * Runs the rules on top of `Minigame`: the pieces report hits, losses and bonuses, and the answers
 * are changes to score, health and speed and orders to `_field`. A level goes from `StartLevel`
 * through `DestroyBox` to `CheckLevelComplete`, whose delayed `LevelComplete` clears the field and
 * shows a window. `UnPause` in that state goes on with `StartNext`. While the state is `RUN`, the
 * time scale is written anew each frame from `_gameSpeed`.
 */
#include "minigames/block_breaker/ark_game_manager.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "minigames/block_breaker/ark_effects.h"
#include "minigames/block_breaker/ball.h"
#include "minigames/block_breaker/box.h"
#include "minigames/block_breaker/canon.h"
#include "minigames/block_breaker/next_level_ui.h"
#include "minigames/block_breaker/paddle.h"
#include "minigames/shared/continue_for_ads_script.h"
#include "minigames/shared/mini_game_ui.h"
#include "minigames/shared/mini_game_window.h"
#include "pet/needs/needs_manager.h"

namespace plumopal {
namespace {

constexpr char HIGH_SCORE_KEY[] = "ArkHiscore";
constexpr int kStartHealth = 5;
constexpr int kScoreRegularBox = 5;
constexpr int kScoreStrongBox = 10;
constexpr int kCoinBonusValue = 5;
constexpr float kLevelCompleteDelay = 0.5f;
constexpr float kLevelSpeedUp = 1.1f;
constexpr float kSpeedBonusDelta = 0.2f;
constexpr float kSpeedBonusTime = 5;
/// The timer that ends a slow-down runs on the slowed clock, so that clock must never stop.
constexpr float kSlowestGameSpeed = 0.2f;

}  // namespace

// The base is built from `setup.screens` before `setup` is moved into `_parts`. `_parts` must stay
// declared ahead of `_field`, which is built from it.
ArkGameManager::ArkGameManager(Setup setup)
    : Singleton({.type = AnalyticsManager::MinigameType::ARCANOID,
                 .highScoreKey = HIGH_SCORE_KEY,
                 .bgm = "Music/block_breaker",
                 .startHealth = kStartHealth,
                 .windowCoinFactor = 2},
                setup.screens),
      _parts(std::move(setup)),
      _field(_parts.field) {
  std::ranges::stable_sort(_parts.bonusList, std::greater(), &BonusAndChance::chance);
}

void ArkGameManager::OnCreate() {
  if (!BecomeInstance()) return;
  // `StartLevel` would index an empty list, so the scene is left before the base class starts up.
  if (_parts.gameLevels.levels.empty()) {
    Log::Write(Log::Level::Error, "The block breaker has no usable level.");
    GameManager::LoadScene(SceneName::MINIGAMES);
    return;
  }
  _parts.nextLevelUI->AnimationEnded.Subscribe(*this, [this] { ShowTutorial(); });
  Minigame::OnCreate();
}

void ArkGameManager::OnFrame() {
  if (_gameState == EGameState::RUN) Time::SetScale(_gameSpeed);
}

void ArkGameManager::Restart() {
  StartLevel();
  Minigame::Restart();
  _screens.gameoverAdsWindow->ResetUsedCount();
}

void ArkGameManager::UnPause() {
  if (_gameState == EGameState::LEVEL_COMPLETE) StartNext();
  Minigame::UnPause();
}

void ArkGameManager::HomeButtonPressed() {
  // The scale belongs to the engine and not to this scene, so the game's speed would otherwise
  // carry over to whatever comes next.
  Time::SetScale(1);
  Minigame::HomeButtonPressed();
}

void ArkGameManager::HideUI() {
  NeedsManager::Instance().IncreaseNeed(ENeedType::JOY, static_cast<float>(Score()));
  Minigame::HideUI();
}

void ArkGameManager::StartLevel() {
  _gameSpeed = _defaultGameSpeed;
  // A level end still pending from before would otherwise clear the field that is built here.
  _levelCompleteTimer.Dispose();
  _field.Clear();
  _field.SetupBricks(_parts.gameLevels.levels[_currentLevel]);
  _field.SetupPaddle();
  _screens.miniGameUi->level.Set(_currentLevel + 1);
  _parts.nextLevelUI->Show(_currentLevel + 1);
  // A level whose cells name no box would never end otherwise, since the only other check follows
  // the destruction of a box.
  CheckLevelComplete();
}

void ArkGameManager::StartNext() {
  // After the last level the index stays, so that level is played again at the raised speed and
  // without an extra life.
  if (HasNextLevel()) {
    if (Health() < kStartHealth) _health.Set(Health() + 1);
    ++_currentLevel;
  }
  StartLevel();
  Run();
}

void ArkGameManager::CheckLevelComplete() {
  if (!_field.Boxes().empty()) return;
  _levelCompleteTimer = CallAfter(kLevelCompleteDelay, [this] { LevelComplete(); });
  OnLevelCleared.Raise();
}

void ArkGameManager::LevelComplete() {
  using enum MiniGameWindow::EMiniGameWindowType;
  _gameState = EGameState::LEVEL_COMPLETE;
  // The rise compounds: from 1 to 1.1 and then to 1.21 for the third level.
  _defaultGameSpeed *= kLevelSpeedUp;
  _field.Clear();
  _screens.miniGameWindow->Show(HasNextLevel() ? LEVEL_COMPLETE : GAME_COMPLETE);
}

void ArkGameManager::ShowTutorial() {
  if (!std::exchange(_tutorialShowed, true)) _parts.tutorialAnimator->SetTrigger("Active");
}

bool ArkGameManager::IsAllBallsInPlay() const {
  return std::ranges::all_of(_field.Balls(), [](const Ref<Ball>& ball) { return ball->BallInPlay(); });
}

void ArkGameManager::RunBalls(const Vec3& force) {
  if (_gameState != EGameState::RUN) return;
  _parts.tutorialAnimator->SetBool("Launched", true);
  for (const Ref<Ball>& ball : _field.Balls()) {
    // With the magnet some balls may stick while others fly, and those in flight must not get a
    // second push.
    if (!ball->BallInPlay()) ball->RunBall(force);
  }
}

void ArkGameManager::DestroyBox(Box& box) {
  // Scored first, because the type has to be read before `Remove` destroys the box.
  _score.Set(Score() + (Box::IsStrong(box.GetType()) ? kScoreStrongBox : kScoreRegularBox));
  _field.Remove(box);
  CheckLevelComplete();
}

void ArkGameManager::LoseLife() {
  // Once the last box is gone the level is won, whatever becomes of the ball.
  if (!_field.Balls().empty() || _field.Boxes().empty()) return;
  _health.Set(Health() - 1);
  // This puts a waiting ball into the field, so a further call finds the list filled and costs no
  // second life.
  _field.SetupPaddle();
  ArkEffects::Play("lost");
  OnLifeLost.Raise();
  if (Health() > 0) return;
  ShowGameOverAdsWindow();
  Time::SetScale(_defaultGameSpeed);
}

void ArkGameManager::SpawnBonus(const Box& box) {
  const float draw = Random::Shared().Value();
  float sum = 0;
  for (const auto& [bonus, chance] : _parts.bonusList) {
    // Each bonus owns a slice of the range from 0 to 1. With chances of 0.3, 0.2 and 0.1, a draw
    // of 0.45 takes the second bonus and 0.7 takes none.
    sum += chance;
    if (sum >= draw) return _field.SpawnBonus(bonus, box.Owner().Position());
  }
}

void ArkGameManager::ReceiveBonus(Bonus::EBonusType type) {
  using enum Bonus::EBonusType;
  // A paddle must exist here. Falling bonuses are discarded along with it, so a caught one has a
  // paddle to act on.
  Paddle& paddle = *_field.ClonePaddle();
  // The two size bonuses have no effect when the paddle has that size already or while the magnet
  // is on.
  const auto canBecome = [&](Paddle::EPaddleSize size) { return paddle.Size() != size && !_field.BallIsMagnet(); };
  OnBonusReceived.Raise();
  switch (type) {
    case BALLS: return _field.SpawnBalls();
    case CANON: return paddle.Owner().GetInChildren<Canon>()->StartShooting(_parts.canonTime);
    case FASTER: return ChangeGameSpeed(kSpeedBonusDelta);
    case SLOWER: return ChangeGameSpeed(-kSpeedBonusDelta);
    case LONGER:
      if (canBecome(Paddle::EPaddleSize::LONG)) paddle.MakeStoneLong();
      return;
    case SHORTER:
      if (canBecome(Paddle::EPaddleSize::SHORT)) paddle.MakeStoneShort();
      return;
    case MAGNET: return _field.EnableMagnetBall(_parts.magnetBallTime);
    case FIRE: return _field.EnableFireball(_parts.fireBallTime);
    // Not capped, unlike the life for a finished level, which only fills up to `kStartHealth`.
    case HEALTH: return _health.Set(Health() + 1);
    case COIN: return _coins.Set(Coins() + kCoinBonusValue);
  }
}

/// The first of these timers to run out ends every change that has piled up.
void ArkGameManager::ChangeGameSpeed(float delta) {
  // Four slow-downs from 1 reach 0.2 and a fifth changes nothing; upwards there is no limit.
  _gameSpeed = std::max(_gameSpeed + delta, kSlowestGameSpeed);
  // The default is read when the timer fires, so one that runs over into the next level restores
  // that level's speed.
  CallAfter(*this, kSpeedBonusTime, [this] { _gameSpeed = _defaultGameSpeed; });
}

}  // namespace plumopal

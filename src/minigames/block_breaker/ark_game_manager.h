#pragma once

#include <vector>

#include "engine/scene/singleton.h"
#include "minigames/block_breaker/ark_field.h"
#include "minigames/block_breaker/ark_game_levels.h"
#include "minigames/block_breaker/bonus.h"
#include "minigames/shared/minigame.h"

namespace plumopal {

class NextLevelUI;

/// The block breaker's rules: levels, lives, points, bonuses and speed. The speed is the engine's time scale.
class ArkGameManager final : public Singleton<ArkGameManager, Minigame> {
 public:
  struct BonusAndChance {
    Template bonus;
    /// What the chances together fall short of 1 is the chance of nothing.
    float chance = 0;
  };

  struct Setup {
    MinigameScreens screens;
    ArkField::Setup field;
    ArkGameLevels gameLevels;
    std::vector<BonusAndChance> bonusList;
    Ref<NextLevelUI> nextLevelUI;
    /// Takes the trigger "Active" after the first banner, and the bool "Launched".
    Ref<Animator> tutorialAnimator;
    // In seconds of game time.
    float canonTime = 2;
    float fireBallTime = 2;
    float magnetBallTime = 1;
  };

  explicit ArkGameManager(Setup setup);

  const ArkField& Field() const { return _field; }

  // What the pieces report.
  bool IsAllBallsInPlay() const;
  void RunBalls(const Vec3& force);
  void DestroyBox(Box& box);
  void SpawnBonus(const Box& box);
  void DestroyBonus(Bonus& bonus) { _field.Remove(bonus); }
  void ReceiveBonus(Bonus::EBonusType type);
  void DestroyBall(Ball& ball) { _field.Remove(ball); }
  /// Only once the last ball is gone.
  void LoseLife();

  Event<> OnBonusReceived;
  Event<> OnLifeLost;
  Event<> OnLevelCleared;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void SetFrozen(bool isFrozen) override { _field.GamePause(isFrozen); }
  void Restart() override;
  void UnPause() override;
  void HomeButtonPressed() override;
  void HideUI() override;

  bool HasNextLevel() const { return _currentLevel + 1 < std::ssize(_parts.gameLevels.levels); }
  void StartLevel();
  void StartNext();
  void CheckLevelComplete();
  void LevelComplete();
  void ShowTutorial();
  void ChangeGameSpeed(float delta);

  Setup _parts;
  ArkField _field;
  /// Counted from 0.
  int _currentLevel = 0;
  /// That of the level, without bonuses.
  float _defaultGameSpeed = 1;
  float _gameSpeed = 1;
  bool _tutorialShowed = false;
  Subscription _levelCompleteTimer;
};

}  // namespace plumopal

#pragma once

#include <string>

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {

class ContinueForAdsScript;
class MiniGameUi;
class MiniGameWindow;

enum class EGameState { RUN, PAUSE, GAME_OVER, LEVEL_COMPLETE };

/// The interface that every minigame has.
struct MinigameScreens {
  Ref<MiniGameUi> miniGameUi;
  Ref<MiniGameWindow> miniGameWindow;
  Ref<ContinueForAdsScript> gameoverAdsWindow;
};

/// The rules that the minigames share: pausing, game over and continuing, the best score and the payout.
/// A game that overrides `OnCreate` or `OnDestroy` calls this class's too; `OnCreate` ends with the first `Restart`.
class Minigame : public Component {
 public:
  EGameState State() const { return _gameState; }
  int Score() const { return _score.Value(); }
  int Coins() const { return _coins.Value(); }
  int Health() const { return _health.Value(); }

 protected:
  struct Rules {
    AnalyticsManager::MinigameType type;
    std::string highScoreKey;
    std::string bgm;  ///< A resource path.
    int startHealth = 3;
    /// The window shows the coins times this. The player is paid the coins themselves.
    int windowCoinFactor = 1;
  };

  Minigame(Rules rules, const MinigameScreens& screens);

  /// Stops all that moves, or lets it go on.
  virtual void SetFrozen(bool isFrozen) = 0;

  // A game overrides these to add its own steps, and calls them.

  /// Running again, with the numbers at their start and nothing paid out.
  virtual void Restart();
  virtual void Pause();
  /// The window's play button.
  virtual void UnPause();
  /// The player has accepted the offer: running again, with full health.
  virtual void Continue();
  /// The end, when there is no offer or the player has declined it.
  virtual void ShowGameOver();
  /// Pays out and leaves for the menu.
  virtual void HomeButtonPressed();
  virtual void HideUI();
  virtual void ShowUI();

  /// Running, with the window hidden.
  void Run();
  /// For the game to call when its last life is lost.
  void ShowGameOverAdsWindow();

  void OnCreate() override;
  void OnDestroy() override;

  const MinigameScreens _screens;
  EGameState _gameState = EGameState::RUN;
  Observable<int> _score;
  Observable<int> _coins;
  Observable<int> _health;

 private:
  void ConnectButtons();
  void ConnectNumbers();
  void AddCoins(int count) const;
  int CheckHiScore() const;
  /// At the end of a round: puts the best score on the disk.
  static void SaveBestScore();

  const Rules _rules;
  bool _isUiHidden = false;
};

}  // namespace plumopal

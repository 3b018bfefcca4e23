/*
 * Takes a round through running, pause and game over, freezing the game and switching windows at
 * each change. The numbers are observables whose subscriptions feed the display and the window, so
 * the methods only set values. The best score is noted at each score change and flushed when a
 * round ends, restarts or is torn down; coins are paid out only on leaving by the home button.
 */
#include "minigames/shared/minigame.h"

#include "engine/system/prefs.h"
#include "engine/time/time.h"
#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/state/profile.h"
#include "meta/level_up/level_up_handler.h"
#include "meta/tasks/daily_task_progress_tracker.h"
#include "minigames/shared/continue_for_ads_script.h"
#include "minigames/shared/mini_game_ui.h"
#include "minigames/shared/mini_game_window.h"
#include "pet/needs/needs_manager.h"
#include "services/ads/ad_network_adapter.h"

namespace plumopal {
namespace {

using WindowType = MiniGameWindow::EMiniGameWindowType;

constexpr float kTirednessPerCoin = 0.4f;

}  // namespace

Minigame::Minigame(Rules rules, const MinigameScreens& screens) : _screens(screens), _rules(std::move(rules)) {}

void Minigame::OnCreate() {
  DailyTaskProgressTracker::AddProgress(EDailyTask::PLAY_MINIGAME);
  ConnectButtons();
  // Has to precede the restart below, so that its first numbers reach the screens.
  ConnectNumbers();
  LevelUpHandler::OnShow().Subscribe(*this, [this] {
    Pause();
    HideUI();
  });
  // Brings back only the interface. A round paused by the level-up stays paused until the player
  // resumes it.
  LevelUpHandler::OnHide().Subscribe(*this, [this] { ShowUI(); });
  SoundManager::PlayMusic(_rules.bgm);
  Restart();
  AnalyticsManager::StartMinigame(_rules.type);
}

void Minigame::OnDestroy() {
  // The time scale is put back to normal for whatever runs after this game.
  Time::SetScale(1);
  SaveBestScore();
}

void Minigame::SaveBestScore() { Prefs().Flush(); }

void Minigame::ConnectButtons() {
  _screens.miniGameUi->onPauseButtonClick.Subscribe(*this, [this] { Pause(); });
  MiniGameWindow& window = *_screens.miniGameWindow;
  window.onPlayButtonClick.Subscribe(*this, [this] { UnPause(); });
  window.onRestartButtonClick.Subscribe(*this, [this] { Restart(); });
  window.onHomeButtonClick.Subscribe(*this, [this] { HomeButtonPressed(); });
  _screens.gameoverAdsWindow->SetWatchAdsCallback([this] { Continue(); });
  _screens.gameoverAdsWindow->SetCloseWindowCallback([this] {
    ShowGameOver();
    AnalyticsManager::RefuseContinueMinigameForAds(_rules.type);
  });
}

void Minigame::ConnectNumbers() {
  _score.Subscribe(*this, [this](int score) {
    _screens.miniGameUi->score.Set(score);
    _screens.miniGameWindow->score.Set(score);
    _screens.miniGameWindow->highScore.Set(CheckHiScore());
  });
  _coins.Subscribe(*this, [this](int coins) {
    _screens.miniGameUi->coins.Set(coins);
    _screens.miniGameWindow->coins.Set(coins * _rules.windowCoinFactor);
  });
  _health.Subscribe(*this, [this](int health) { _screens.miniGameUi->health.Set(health); });
}

void Minigame::Run() {
  _gameState = EGameState::RUN;
  _screens.miniGameWindow->Hide();
  SetFrozen(false);
}

void Minigame::Restart() {
  SaveBestScore();
  _score.Set(0);
  _coins.Set(0);
  _health.Set(_rules.startHealth);
  Run();
}

void Minigame::Pause() {
  // Without this check a level-up during a game over would turn it into a pause, from which a lost
  // round could be resumed.
  if (_gameState != EGameState::RUN) return;
  _gameState = EGameState::PAUSE;
  SetFrozen(true);
  _screens.miniGameWindow->Show(WindowType::PAUSE);
}

void Minigame::UnPause() {
  if (_gameState == EGameState::PAUSE) Run();
}

void Minigame::ShowGameOverAdsWindow() {
  SaveBestScore();
  // Set before the offer is shown: with no offers left, the offer declines at once and its
  // callback opens the game over window within this very call.
  _gameState = EGameState::GAME_OVER;
  SetFrozen(true);
  if (AdNetworkAdapter::IsRewrReady()) {
    _screens.gameoverAdsWindow->Show();
  } else {
    ShowGameOver();
  }
  AnalyticsManager::FinishMinigameWithScore(_rules.type, Score());
}

void Minigame::Continue() {
  AnalyticsManager::ContinueMinigameForAds(_rules.type);
  // Only the health is refilled; score and coins go on from where they were.
  _health.Set(_rules.startHealth);
  Run();
}

void Minigame::ShowGameOver() { _screens.miniGameWindow->Show(WindowType::GAME_OVER); }

void Minigame::HomeButtonPressed() {
  AddCoins(Coins());
  AnalyticsManager::LeftMinigame(_rules.type);
  GameManager::LoadScene(SceneName::MINIGAMES);
}

void Minigame::HideUI() {
  _isUiHidden = true;
  _screens.miniGameUi->Hide();
  _screens.miniGameWindow->Hide();
}

void Minigame::ShowUI() {
  // A level-up window that opened before this scene did has hidden nothing.
  if (!std::exchange(_isUiHidden, false)) return;
  _screens.miniGameUi->Show();
  // A pending offer is not covered by the window. Otherwise the last type returns, so a game over
  // comes back as a game over and not as a pause.
  if (_screens.gameoverAdsWindow->IsShown()) return;
  _screens.miniGameWindow->Show(_screens.miniGameWindow->Type());
}

void Minigame::AddCoins(int count) const {
  AnalyticsManager::GetRewardMinigame(_rules.type, count);
  GameManager::Profile().AddCurrency(count, ECurrency::NORMAL);
  // A payout of 10 coins lowers the tiredness by 4.
  NeedsManager::Instance().DecreaseTiredness(static_cast<float>(count) * kTirednessPerCoin);
}

int Minigame::CheckHiScore() const {
  // With nothing stored, the current score is the default and so the best. With 40 stored, a score
  // of 25 leaves 40 and a score of 41 makes it 41.
  const int best = std::max(Prefs().GetInt(_rules.highScoreKey, Score()), Score());
  // A record run raises the best with every point: the file is written when the round ends, not at each point, as
  // a write waits for the disk on the game's thread.
  Prefs().SetInt(_rules.highScoreKey, best, platform::Urgency::CanWait);
  return best;
}

}  // namespace plumopal

#pragma once

#include <functional>
#include <string>

#include "support/journey_test.h"

namespace plumopal {
class Minigame;
}

namespace plumopal::test {

/// Plays the minigames from their menu.
class MinigameJourney : public JourneyTest {
 protected:
  /// Decides on one frame of play.
  using Bot = std::function<void()>;

  void OpenMenu(const ReturningPlayer& saved = {});
  /// Taps a card of the menu and waits for its scene.
  void Choose(const std::string& card, const std::string& scene);
  void PlayUntil(const Bot& bot, const std::function<bool()>& goal, std::string_view what, double seconds = 180);
  /// Stands by until the game is lost and its window has opened.
  void Lose(const Minigame& game);
  /// What every game must do once it has earned something: pause, offer to continue, pay out and keep the best score.
  void PauseLoseContinueAndLeave(const Minigame& game, const std::string& highScoreKey);
};

}  // namespace plumopal::test

/*
 * Dresses one window for four occasions from a table of captions and permitted buttons, and passes
 * button clicks on as events. What a click does is up to the subscriber.
 */
#include "minigames/shared/mini_game_window.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "core/ui/localization.h"
#include "minigames/shared/mini_game_ui.h"

namespace plumopal {
namespace {

struct Face {
  const char* captionKey;
  bool canPlay;
  bool canRestart;
};

/// In the order of `EMiniGameWindowType`.
constexpr std::array<Face, 4> kFaces{{
    {"minigamesPause", true, true},
    {"minigamesGameover", false, true},
    {"minigamesLevelComplete", true, false},
    {"minigamesLevelComplete", false, false},
}};

}  // namespace

void MiniGameWindow::OnCreate() {
  ShowNumber(coins, *_parts.coinsCount);
  ShowNumber(score, *_parts.scoreCount);
  ShowNumber(highScore, *_parts.highScoreCount);
  _parts.playButton->Clicked().Subscribe(*this, [this] { onPlayButtonClick.Raise(); });
  _parts.restartButton->Clicked().Subscribe(*this, [this] { onRestartButtonClick.Raise(); });
  _parts.homeButton->Clicked().Subscribe(*this, [this] { onHomeButtonClick.Raise(); });
}

void MiniGameWindow::Show(EMiniGameWindowType type) {
  _windowType = type;
  // The type's number is the row, so a new type needs a row at the same place; without one, at()
  // throws.
  const Face& face = kFaces.at(static_cast<std::size_t>(type));
  _parts.windowCaption->SetValue(LocalizationUtil::Tr(face.captionKey));
  _parts.playButton->Owner().SetActive(face.canPlay);
  _parts.restartButton->Owner().SetActive(face.canRestart);
  // Comes last, so the window appears with its caption and buttons already set.
  _parts.window->SetActive(true);
}

}  // namespace plumopal

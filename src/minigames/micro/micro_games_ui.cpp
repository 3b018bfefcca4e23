/*
 * Runs the panel from a table with one row per game. The arrow buttons step an observable choice,
 * whose subscription calls `SetGame`; that clears the scores and arranges the room, icon, game
 * roots, score boxes and camera from the row. `Show` and `Hide` only switch the canvas and raise
 * an event, and the handlers registered in `OnStart` do the rest.
 */
#include "minigames/micro/micro_games_ui.h"

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "core/audio/sound_manager.h"
#include "pet/rooms/camera_controller.h"
#include "pet/rooms/living_room/living_room_handler.h"

namespace plumopal {
namespace {

using Microgame = MicroGamesUI::Microgame;
using Setup = MicroGamesUI::Setup;

// Members are named by pointer, so the table is a constant that needs no `Setup` object. A row's
// place must equal its game's enum value, since `SetGame` indexes with it.
struct Layout {
  std::string Setup::*icon;
  Ref<Object> Setup::*root;
  bool showsMouseScore;
  bool showsPlumoScore;
  bool hidesPlumo;
  Ref<Object> Setup::*cameraAnchor;
};

/// In the order of `Microgame`.
constexpr std::array kLayouts{
    Layout{&Setup::shooterIcon, &Setup::shooter, false, true, true, &Setup::normalCameraAnchor},
    Layout{&Setup::tennisIcon, &Setup::tennis, true, true, true, &Setup::tennisCameraAnchor},
    Layout{&Setup::guitarIcon, &Setup::guitar, false, false, false, &Setup::normalCameraAnchor},
};
constexpr int kGames = kLayouts.size();

void ShowNumber(Text& text, int number) { text.SetValue(std::to_string(number)); }

}  // namespace

void MicroGamesUI::OnStart() {
  _setup.canvas->SetActive(false);
  _setup.closeButton->Clicked().Subscribe(*this, [this] { Hide(); });
  _currentGame.Subscribe(*this, [this](Microgame game) { SetGame(game); });
  OnHide.Subscribe(*this, [this] { HideGames(); });
  OnShow.Subscribe(*this, [this] {
    // Closing leaves the choice unchanged, so after closing on tennis this sets the same value
    // again; the direct call lays the game out even if no change is reported.
    _currentGame.Set(Microgame::TENNIS);
    SetGame(_currentGame.Value());
  });
  // The arrows point the other way round from the cycle.
  _setup.prevButton->Clicked().Subscribe(*this, [this] { NextGame(); });
  _setup.nextButton->Clicked().Subscribe(*this, [this] { PrevGame(); });

  _currentGame.Set(Microgame::TENNIS);
  // Undoes the layout that the choice above has caused, so the panel starts with no game active.
  HideGames();
  plumoScore.Subscribe(*this, [text = _setup.plumoScoreText](int score) { ShowNumber(*text, score); });
  mouseScore.Subscribe(*this, [text = _setup.mouseScoreText](int score) { ShowNumber(*text, score); });
}

void MicroGamesUI::Show() {
  if (IsVisible()) return;
  // The canvas is itself the open state, so it changes before the event and handlers already see
  // the new `IsVisible`.
  _setup.canvas->SetActive(true);
  OnShow.Raise();
}

void MicroGamesUI::Hide() {
  if (!IsVisible()) return;
  _setup.canvas->SetActive(false);
  OnHide.Raise();
}

bool MicroGamesUI::IsVisible() const { return _setup.canvas->IsActive(); }

void MicroGamesUI::NextGame() { Step(1); }

void MicroGamesUI::PrevGame() { Step(-1); }

void MicroGamesUI::Step(int by) {
  const int game = static_cast<int>(_currentGame.Value());
  // Adding `kGames` keeps the remainder from going negative: back from 0 gives (0 - 1 + 3) % 3 =
  // 2, and on from 2 gives (2 + 1 + 3) % 3 = 0.
  _currentGame.Set(static_cast<Microgame>((game + by + kGames) % kGames));
}

void MicroGamesUI::SetGame(Microgame game) {
  SoundManager::StopSfx();
  plumoScore.Set(0);
  mouseScore.Set(0);
  const auto index = static_cast<std::size_t>(game);
  if (index >= kLayouts.size()) return;

  const Layout& layout = kLayouts[index];
  LivingRoomHandler::Instance().OnMicrogamesActive(true, layout.hidesPlumo);
  _setup.gameIcon->SetSprite(_setup.*layout.icon);
  // The game that is left ends before the next begins.
  for (const Layout& other : kLayouts) {
    if (other.root != layout.root) (_setup.*other.root)->SetActive(false);
  }
  (_setup.*layout.root)->SetActive(true);
  _setup.mouseScoreObject->SetActive(layout.showsMouseScore);
  _setup.plumoScoreObject->SetActive(layout.showsPlumoScore);
  _setup.cameraController->MoveCameraToAnchor(*(_setup.*layout.cameraAnchor));
}

void MicroGamesUI::HideGames() {
  for (const Layout& layout : kLayouts) (_setup.*layout.root)->SetActive(false);
  _setup.cameraController->MoveCameraToAnchor(*_setup.normalCameraAnchor);
  LivingRoomHandler::Instance().OnMicrogamesActive(false, false);
}

}  // namespace plumopal

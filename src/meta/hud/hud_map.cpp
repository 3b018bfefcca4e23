/*
 * Runs the travel map: it opens and closes it, marks the current place and starts the trips. The
 * farm and greenhouse buttons pass through GoTo, which lets the warning window decide first, while
 * the home button loads its scene directly.
 */
#include "meta/hud/hud_map.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/plumo_scene_manager.h"
#include "farm/greenhouse/greenhouse_manager.h"
#include "meta/warnings/warning_window.h"
#include "pet/player_controller.h"

namespace plumopal {

HudMap::HudMap(const Setup& setup)
    : _map(setup.map),
      _closeMapBtn(setup.closeMapBtn),
      _homeMapBtn(setup.homeMapBtn),
      _farmMapBtn(setup.farmMapBtn),
      _breedingMapBtn(setup.breedingMapBtn),
      _breedingLockedBtn(setup.breedingLockedBtn),
      _breedingLockedText(setup.breedingLockedText),
      _marker(setup.marker) {}

void HudMap::OnCreate() {
  _closeMapBtn->Clicked().Subscribe(*this, [this] { DisplayMap(false); });
  _marker->Clicked().Subscribe(*this, [this] { DisplayMap(false); });
  // This handler leaves the map open; MainUi::OnSceneLoad closes it once a scene has loaded.
  _homeMapBtn->Clicked().Subscribe(*this, [] { GameManager::LoadScene(SceneName::LIVINGROOM); });
  _farmMapBtn->Clicked().Subscribe(*this, [this] { GoTo([this] { LeaveForFarm(); }); });
  _breedingMapBtn->Clicked().Subscribe(*this, [this] { GoTo([this] { VisitGreenhouse(); }); });
}

void HudMap::GoTo(const std::function<void()>& trip) {
  // On a false result the map stays open. LeaveForFarm closes the map itself as well, and the
  // second close returns early in DisplayMap.
  if (WarningWindow::Instance().Show(trip)) DisplayMap(false);
}

void HudMap::LeaveForFarm() {
  if (!PlayerController::TryInstance()) return;
  DisplayMap(false);
  const auto load = [] { PlumoSceneManager::Instance().LoadSceneAsync(SceneName::FARM); };
  // A false result means that the callback was not taken over, so the load is started here.
  if (!PlayerController::WakeUpAndThen(load)) load();
}

void HudMap::VisitGreenhouse() {
  GreenhouseManager::Instance().TryOpenGreenhouse();
  OnGreenhouseVisit.Raise();
}

void HudMap::DisplayMap(bool display) {
  // Keeps a repeated request from raising OnOpen again.
  if (_map->IsActive() == display) return;
  const bool hasAccess = GreenhouseManager::HasAccessByLevel();
  _homeMapBtn->Owner().SetActive(true);
  _farmMapBtn->Owner().SetActive(true);
  _breedingMapBtn->Owner().SetActive(hasAccess);
  _breedingLockedBtn->Owner().SetActive(!hasAccess);
  _breedingLockedText->SetValue(std::to_string(GreenhouseManager::AccessFromLevel()));

  // This must follow the block above, which turns the home and farm buttons back on: the current
  // place's button is hidden, and the marker takes its position.
  Button& here = ButtonOfActiveScene();
  here.Owner().SetActive(false);
  _marker->Box().SetOffset(here.Box().Offset());
  _map->SetActive(display);
  if (display) OnOpen.Raise();
}

Button& HudMap::ButtonOfActiveScene() const {
  if (GameManager::IsCurrentScene(SceneName::FARM)) return *_farmMapBtn;
  if (GameManager::IsCurrentScene(SceneName::GREENHOUSE)) return *_breedingMapBtn;
  // Scenes other than the farm and the greenhouse count as home, so in the kitchen the marker
  // replaces the home button.
  return *_homeMapBtn;
}

}  // namespace plumopal

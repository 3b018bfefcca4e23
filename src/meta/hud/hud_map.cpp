#include "meta/hud/hud_map.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "core/state/profile.h"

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
  _homeMapBtn->Clicked().Subscribe(*this, [] { GameManager::LoadScene(SceneName::LIVINGROOM); });
}

void HudMap::DisplayMap(bool display) {
  if (_map->IsActive() == display) return;
  const int accessLevel = GameModel::Data().GreenhouseAccessLevel;
  const bool hasAccess = GameManager::Profile().Level.Value() >= accessLevel;
  _homeMapBtn->Owner().SetActive(true);
  _farmMapBtn->Owner().SetActive(true);
  _breedingMapBtn->Owner().SetActive(hasAccess);
  _breedingLockedBtn->Owner().SetActive(!hasAccess);
  _breedingLockedText->SetValue(std::to_string(accessLevel));

  Button& here = ButtonOfActiveScene();
  here.Owner().SetActive(false);
  _marker->Box().SetOffset(here.Box().Offset());
  _map->SetActive(display);
}

Button& HudMap::ButtonOfActiveScene() const {
  if (GameManager::IsCurrentScene(SceneName::FARM)) return *_farmMapBtn;
  if (GameManager::IsCurrentScene(SceneName::GREENHOUSE)) return *_breedingMapBtn;
  return *_homeMapBtn;
}

}  // namespace plumopal

/*
 * Lights red markers and starts bounces on the map's button and on the farm and greenhouse buttons
 * inside the map. Nothing is kept between calls: the managers are asked again at a scene load,
 * when the map opens, after a greenhouse visit and on a repeating timer. The scene and timer paths
 * start only once the game manager's check has passed. The scene path sets both marker and bounce
 * of the map's button, while the timer path touches markers alone.
 */
#include "meta/hud/map_notices.h"

#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/time/timers.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "core/ui/button_add_ons.h"
#include "farm/farm_manager.h"
#include "farm/greenhouse/greenhouse_manager.h"
#include "meta/hud/hud_map.h"
#include "meta/tutorial/main_tutorial.h"

namespace plumopal {
namespace {

constexpr float kFirstCheck = 5;
constexpr float kCheckPeriod = 2;
constexpr char kBounce[] = "Bounce";

}  // namespace

void MapNotices::OnCreate() {
  _view.map->OnOpen.Subscribe(*this, [this] { OnMapOpen(); });
  _view.map->OnGreenhouseVisit.Subscribe(*this, [this] { UpdateMapButtonNotify(); });
  GameManager::Check(*this, [this] {
    Scenes::Loaded().Subscribe(*this, [this](const std::string& scene) { OnSceneLoad(scene); });
    CallRepeating(*this, kFirstCheck, kCheckPeriod, [this] { UpdateMapButtonNotify(); });
  });
}

void MapNotices::OnSceneLoad(const std::string& scene) {
  const bool isHome = scene == SceneName::LIVINGROOM || scene == SceneName::CHILDROOM;
  // In other scenes the map's button stays as it was. The farm and the greenhouse go on with
  // isHome false, which switches both marker and bounce off.
  if (!isHome && scene != SceneName::FARM && scene != SceneName::GREENHOUSE) return;
  _view.mapBtn.marker->SetMarkerEnabled(isHome && FarmManager::HasNotify());
  _view.mapBtn.animator->SetBool(kBounce, isHome && MapButtonAnimated());
}

void MapNotices::OnMapOpen() {
  UpdateInnerMapMarkers();
  _view.farmMapBtn.animator->SetBool(kBounce, FarmManager::IsTutorialAvailable());
  _view.breedingMapBtn.animator->SetBool(kBounce, GreenhouseManager::IsTutorialAvailable());
}

void MapNotices::UpdateMapButtonNotify() {
  // A place does not call from its own scene. On the farm only the greenhouse can light the map's
  // button, though the farm's marker inside the map still shows.
  const bool farmCalls = FarmManager::HasNotify() && !GameManager::IsCurrentScene(SceneName::FARM);
  const bool greenhouseCalls = GreenhouseManager::HasNotify() && !GameManager::IsCurrentScene(SceneName::GREENHOUSE);
  _view.mapBtn.marker->SetMarkerEnabled(farmCalls || greenhouseCalls);
  UpdateInnerMapMarkers();
}

void MapNotices::UpdateInnerMapMarkers() {
  _view.farmMapBtn.marker->SetMarkerEnabled(FarmManager::HasNotify());
  _view.breedingMapBtn.marker->SetMarkerEnabled(GreenhouseManager::HasNotify());
}

bool MapNotices::MapButtonAnimated() {
  return GameManager::MainTutorial().IsFinished() &&
         (FarmManager::IsTutorialAvailable() || GreenhouseManager::IsTutorialAvailable());
}

}  // namespace plumopal

/*
 * Each sown bed reports its seed id to the scene, which polls both beds every frame and opens the
 * start dialog when they are ready. Accepting hands the ids to the manager and plays the show
 * before loading the farm; declining pays them back and empties the beds. An id held here stands
 * for a seed still owed to the player, so whatever takes it must also clear it.
 */
#include "farm/greenhouse/greenhouse.h"

#include <algorithm>
#include <utility>

#include "core/audio/sound_manager.h"
#include "core/constants/scene_name.h"
#include "core/game_manager.h"
#include "farm/beds/button_canvas_script.h"
#include "farm/beds/garden_bed_ui_buttons.h"
#include "farm/greenhouse/crossing_show.h"
#include "farm/greenhouse/genetic_dialogs.h"
#include "farm/greenhouse/greenhouse_manager.h"
#include "farm/greenhouse/greenhouse_tutorial.h"
#include "farm/plants/plant.h"
#include "farm/store/plant_store.h"

namespace plumopal {
namespace {

constexpr float kMusicVolume = -20;

}  // namespace

void GreenhouseGardenBed::OnStart() {
  GardenBed::OnStart();
  buttons->PlaceAtGreenhouse();
}

void GreenhouseGardenBed::SetSeed(const std::string& seedId) {
  GardenBed::SetSeed(seedId);
  Greenhouse::Instance().SetSeed(*this, seedId);
  OnSown.Raise();
}

Greenhouse::Greenhouse(const Setup& setup)
    : store(setup.store),
      _buttonCanvas(setup.buttonCanvas),
      _bed0(setup.bed0),
      _bed1(setup.bed1),
      _geneticStartScript(setup.geneticStartScript),
      _crossingShow(setup.crossingShow) {}

void Greenhouse::OnCreate() {
  if (!BecomeInstance()) return;
  SoundManager::PlayMusic("Music/greenhouse", kMusicVolume);
  _geneticStartScript->OnOk.Subscribe(*this, [this] { StartCrossing(); });
  _geneticStartScript->OnCancel.Subscribe(*this, [this] { CancelCrossing(); });
}

void Greenhouse::OnStart() {
  _buttonCanvas->HideWhile(store->isOpen);
  if (auto* tutorial = Owner().Get<GreenhouseTutorial>()) tutorial->TryStartTutorial();
}

// The dialog hides itself on either answer, so the readiness test is what keeps it from opening
// again on the next frame.
void Greenhouse::OnFrame() {
  // It waits for the store to slide away, so that the player sees the second seed come up.
  if (_geneticStartScript->IsShown() || !IsReadyToCross() || store->isOpen.Value()) return;
  // The dialog gets the longer of the two times: beds of 60 and 90 seconds give 90.
  _geneticStartScript->Show(GreenhouseManager::SeedSprite(_seed0), GreenhouseManager::SeedSprite(_seed1),
                            std::max(_bed0->GetPlantGrowTime(), _bed1->GetPlantGrowTime()));
}

void Greenhouse::OnDestroy() {
  SoundManager::StopMusic();
  RefundSeeds();
}

void Greenhouse::SetSeed(const GreenhouseGardenBed& bed, std::string seedId) {
  (&bed == _bed0.Get() ? _seed0 : _seed1) = std::move(seedId);
}

bool Greenhouse::IsReadyToCross() const { return _bed0->HasPlant() && _bed1->HasPlant() && !_seed0.empty(); }

void Greenhouse::StartCrossing() {
  // Both ids are taken out before the show plays. The plants still stand in their beds, so ids
  // left here would offer the crossing again, and the refund in OnDestroy would pay for seeds
  // already used.
  GreenhouseManager::Instance().StartGenetics(std::exchange(_seed0, {}), std::exchange(_seed1, {}));
  _crossingShow->Play(_bed0->plant->Owner(), _bed1->plant->Owner(), [] { GameManager::LoadScene(SceneName::FARM); });
}

void Greenhouse::CancelCrossing() {
  RefundSeeds();
  _bed0->DigOutPlant();
  _bed1->DigOutPlant();
}

void Greenhouse::RefundSeeds() {
  GreenhouseManager::MakePayBack(std::exchange(_seed0, {}));
  GreenhouseManager::MakePayBack(std::exchange(_seed1, {}));
}

}  // namespace plumopal

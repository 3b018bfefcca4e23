/*
 * Joins a bed's rules, kept in _info, to what the scene shows of them. UpdateState runs at the
 * start, at each refresh and after digging out or restoring; it takes the state from the rules and
 * hands it to the plant, buttons, weeds and potions. Sowing, watering and potions change the rules
 * and raise OnChanged, and the refresh catches up with most of the display. Taps from the input
 * and from the plant meet in OnTapAction.
 */
#include "farm/beds/farm_garden_bed.h"

#include "engine/base/random.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "engine/time/timers.h"
#include "core/audio/sound_manager.h"
#include "core/model/game_model.h"
#include "core/ui/input_controller.h"
#include "core/util/saturate.h"
#include "farm/beds/garden_bed_bufs.h"
#include "farm/beds/garden_bed_ui_buttons.h"
#include "farm/beds/leafs_particle_script.h"
#include "farm/garden.h"
#include "farm/plant_scene_abstraction.h"
#include "farm/plants/plant.h"
#include "farm/plants/weed_manager.h"
#include "farm/store/sell_script.h"
#include "farm/tools/auto_watering_script.h"
#include "farm/tutorial/farm_tutorial.h"
#include "meta/achievements/game_event_logger.h"
#include "services/analytics/analytics_manager.h"

namespace plumopal {
namespace {

using Step = FarmTutorial::NextExpectedAction;

constexpr float kRefreshPeriod = 0.3f;
// The share of the remaining gap closed per second: a frame of 0.05 seconds closes 0.4 of it.
constexpr float kEarthFadeRate = 8;
constexpr int kTutorialWeedDelay = 5;

/// Empty when no plant has any weight.
std::string DrawPlant(const MSeedItem& seed) {
  int sum = 0;
  for (const MSeedCastProbability& target : seed.TargetPlants) sum = SaturatingAdd(sum, target.Probability);
  // Counting from 1 keeps a plant of weight 0 from being picked. With weights 3 and 1, a draw of 1
  // to 3 stops at the first plant and 4 at the second.
  const int drawn = Random::Shared().Range(0, sum) + 1;
  int total = 0;
  for (const MSeedCastProbability& target : seed.TargetPlants) {
    total = SaturatingAdd(total, target.Probability);
    if (total >= drawn) return target.Plant;
  }
  return "";
}

}  // namespace

FarmGardenBed::FarmGardenBed(const Setup& setup)
    : GardenBed(setup.bed),
      _input(setup.input),
      _weedManager(setup.weedManager),
      _leafEffect(setup.leafEffect),
      _autoWatering(setup.autoWatering),
      _bufs(setup.bufs),
      _earthMesh(setup.earthMesh) {}

void FarmGardenBed::OnCreate() {
  GardenBed::OnCreate();
  _input->OnClick.Subscribe(*this, [this] { OnTapAction(); });
  _weedManager->someWeedPulledOut.Subscribe(*this, [this](bool isPulledOut) {
    UpdateSomePulledOutVariable();
    FarmTutorial::TutorialWeedPulledOut(isPulledOut);
  });
  _weedManager->allWeedDigOut.Subscribe(*this, [this] {
    _info.DigOutWeed();
    FarmTutorial::ForceMoveToState(Step::OPEN_BUF_STORE);
    OnChanged.Raise();
  });
}

void FarmGardenBed::OnStart() {
  GardenBed::OnStart();
  // Shows the bed at once instead of leaving it blank until the first period has passed.
  UpdateState();
  CallRepeating(*this, kRefreshPeriod, kRefreshPeriod, [this] { UpdateState(); });
}

// Every frame rather than at each refresh, so that the earth darkens as the water lands.
void FarmGardenBed::OnFrame() {
  float& alpha = _earthMesh->OwnMaterial().Settings().color.a;
  // At 75 percent water the target is 0.25, so an alpha of 0 moves to 0.1 in a frame of 0.05
  // seconds. Water goes on below 0, which puts the target above 1, hence the clamp.
  alpha = Clamp01(Lerp(alpha, (100 - _info.GetWaterPercent()) / 100, Time::Delta() * kEarthFadeRate));
}

void FarmGardenBed::UpdateState() {
  // Must be read before GetPlantStateObject, which sets the flag when it finds the plant grown.
  const bool wasGrown = _info.IsGrowUpEventExecuted();
  _info.CheckRemoveAutoWatering();
  // This call also applies the slowing from new weeds or dryness to the rules, so it is more than
  // a query.
  ShowState(_info.GetPlantStateObject());
  // The flag is saved, so a plant that is left standing is not counted again at the next visit.
  if (!wasGrown && _info.IsGrowUpEventExecuted()) PlantGrowUpActions();
  OnChanged.Raise();
}

void FarmGardenBed::ShowState(const GardenBedStateObject& state) {
  // The rules can hold a plant that the scene does not yet show, as after a restore. A plant just
  // sown is already shown by SetSeed.
  if (state.HasPlant() && !HasPlant()) ShowPlant(state.PlantId);
  if (plant) plant->UpdateState(state.GrowPercent, state.IsDryNow);
  buttons->UpdateState(HasPlant(), state.GrowPercent, state.IsGrowUp(), state.IsDryNow, state.HasWeed);
  buttons->SetAddButtonVisible(state.HasPlant());
  _weedManager->UpdateState(state.HasWeed, state.HasPlant(), state.IsGrowUp());
  // Asked after the weed manager has been updated, so that a weed appearing in this refresh
  // already blocks the plant.
  if (plant) plant->SetTouchable(!HasWeed());

  const BufsStateObject bufs = _info.GetBufsStateObject();
  _autoWatering->UpdateState(bufs.HasAutoWatering, state.HasPlant());
  _bufs->SetPotionsVisible(bufs.GrowPotion, bufs.WaterPotion, bufs.WeedPotion);
}

bool FarmGardenBed::ShowPlant(const std::string& plantId) {
  if (!SetPlant(plantId)) return false;
  // Both subscriptions are made in the plant's name, because the bed outlives it and gets a new
  // one with each sowing.
  plant->tap.Subscribe(*plant, [this] { OnTapAction(); });
  plant->plantIsPulledOut.Subscribe(*plant, [this](bool) { UpdateSomePulledOutVariable(); });
  return true;
}

void FarmGardenBed::SetSeed(const std::string& seedId) {
  const MSeedItem* seed = GameModel::GetSeedItem(seedId);
  if (!seed) return;
  const std::string plantId = DrawPlant(*seed);
  // The plant is shown before the rules hear of it. If the bed is occupied, the draw is empty or
  // the model is missing, the rules stay as they were and nothing is raised.
  if (!ShowPlant(plantId)) return;
  // A tutorial plant gets no chance of a weed at sowing.
  _info.SetPlant(plantId, !MPlantItem::IsTutorialPlant(plantId));
  OnChanged.Raise();
  OnSown.Raise();
  AnalyticsManager::SetPlant(seedId, plantId);
  if (!seed->BuyPrice().IsFree()) AnalyticsManager::BuySeeds(seedId, seed->BuyPrice());
}

bool FarmGardenBed::DigOutPlant() {
  // Copied first, since the base class destroys the plant that holds it.
  const std::string plantId = GetPlantId();
  if (!GardenBed::DigOutPlant()) return false;
  // The rules still describe the removed plant here; after _info.DigOutPlant they could no longer
  // tell a harvest from a plant thrown away.
  if (IsPlantGrowUp()) {
    _leafEffect->PlayLeafEffect();
  } else {
    Garden::Instance().PlayBasketEffect();
    AnalyticsManager::PlantDeleted(plantId);
  }
  _info.DigOutPlant();
  UpdateState();
  return true;
}

void FarmGardenBed::FlowWaterOn() {
  if (!_info.HasPlant()) return;
  // The water goes in first: the tutorial's next step stops the plant from counting as dry.
  _info.FlowWaterOn();
  FarmTutorial::TutorialPlantWatered();
  OnChanged.Raise();
}

void FarmGardenBed::AddBuff(BufType type) {
  _info.AddBuff(type);
  OnChanged.Raise();
  OnPotion.Raise();
}

void FarmGardenBed::RestoreFarmGardenBedParams(const GardenbedConfig::AllParams& record) {
  // The base version removes only the shown plant, without the effects, the analytics or the
  // change to the rules that this class's own version adds.
  GardenBed::DigOutPlant();
  // Forgets the last state handed out as well, so the refresh below has nothing to compare with
  // and does not slow the plant a second time.
  _info = {};
  _info.LoadFromParams(record);
  UpdateState();
}

bool FarmGardenBed::HasWeed() const { return _weedManager->SomewhereHasWeed(); }

void FarmGardenBed::PlantGrowUpActions() {
  const std::string plantId = GetGardenBedParams().plantParams.plantId;
  PlantSceneAbstraction::CloseStore();
  Garden::PlayGrownSound();
  GameEventLogger::FireEvent(plantId);
  AnalyticsManager::PlantGrowUp(plantId);
  FarmTutorial::ForceMoveToState(Step::DIG_OUT_PLANT);
}

void FarmGardenBed::OnTapAction() {
  // While the tutorial forbids tapping, the tap is swallowed without any answer.
  if (!_canBeTapped) return;
  // A tap that can do nothing here still answers: the weeds rustle, a locked bed says no, and an empty one points at
  // its add button.
  if (HasWeed()) return Garden::PlayWeedSound();
  if (!HasPlant()) {
    if (buttons->IsLocked()) return SoundManager::PlaySfx(SoundManager::kRefusedSound);
    return buttons->PlayBounceOnAddButton();
  }
  // A growing plant is offered potions; only a grown one gets as far as the dig-out dialog.
  if (!IsPlantGrowUp()) return PlantSceneAbstraction::OpenBufs(*this);
  FarmTutorial::MoveToNextStateIfCurrentStateIs(Step::DIG_OUT_PLANT);
  ShowDigOutDialog();
}

void FarmGardenBed::ShowDigOutDialog() { Garden::Instance().sellDialog->Show(GetPlantId(), *this); }

void FarmGardenBed::UpdateSomePulledOutVariable() {
  // Both sources are read at each change, so letting go of a weed does not clear the flag while
  // the plant is still held.
  const bool isPulledOut = (plant && plant->plantIsPulledOut.Value()) || _weedManager->someWeedPulledOut.Value();
  somePlantPulledOut.Set(isPulledOut);
  if (isPulledOut) _leafEffect->PlayLeafEffect();
}

void FarmGardenBed::ShowWeedIn5Seconds() {
  // A chance of 100 wins the toss, though a weed potion or a locked weed still prevents it. A weed
  // already in sight is left alone, as a new time would hide it again.
  if (HasPlant() && !HasWeed()) _info.DropWeedCoin(100, kTutorialWeedDelay);
}

void FarmGardenBed::PlayBounceOnAddButton() { buttons->PlayBounceOnAddButton(); }

}  // namespace plumopal

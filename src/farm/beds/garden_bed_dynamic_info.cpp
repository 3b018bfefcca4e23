/*
 * Works out a bed's growth, water, weeds and potions from stored moments and the current time, so
 * nothing has to be counted while the game is closed. The remaining growth is a number of seconds
 * valid from lastSecondsChange, and each slowing or speeding up rewrites the two together.
 * GetPlantStateObject is the step that moves things on: it compares the bed with the state it last
 * returned, applies new slowdowns and marks a grown plant.
 */
#include "farm/beds/garden_bed_dynamic_info.h"

#include <algorithm>
#include <cstdint>

#include "platform/log.h"
#include "engine/base/random.h"
#include "engine/system/application.h"
#include "core/model/game_model.h"
#include "core/time/date_time_extension.h"
#include "core/util/saturate.h"
#include "farm/plants/plant_static_info.h"

namespace plumopal {
namespace {

using Application::Now;
using DateTimeExtension::IsMaxDateTime;
using DateTimeExtension::IsMinDateTime;

constexpr int kNextWeedProbability = 20;

int Truncate(double value) { return Saturate(static_cast<std::int64_t>(value)); }
int WholeSeconds(TimeSpan span) { return Truncate(span.TotalSeconds()); }
float Percent(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole) * 100; }

}  // namespace

void GardenBedDynamicInfo::LoadFromParams(const GardenbedConfig::AllParams& params) {
  _plant = params.plantParams;
  _weed = params.weedParams;
  _bufs = params.bufsParams;
}

void GardenBedDynamicInfo::SetPlant(const std::string& plantId, bool dropWeedCoin) {
  // Done while the bed is still empty, because watering that has run out is removed only without a
  // plant.
  CheckRemoveAutoWatering();
  _plant.plantId = plantId;
  _plant.plantedAt = _plant.lastWateringAt = _plant.lastSecondsChange = Now();
  _plant.secondsTillGrowUp = PlantStaticInfo::GrowTime(plantId);
  // Comes last, since the toss needs a plant and draws the weed's delay from its growing time.
  if (dropWeedCoin) DropWeedCoin(WEED_PROBABILITY);
}

void GardenBedDynamicInfo::DigOutPlant() {
  // Cleared before the watering check below, which does nothing while there is a plant.
  _plant = EmptyBed();
  _weed.weedAppearTime = kNever;
  _weedLocked = false;
  RemovePotions();
  CheckRemoveAutoWatering();
}

float GardenBedDynamicInfo::GetGrowPercent() const {
  if (!HasPlant()) return 0;
  const int span = WholeSeconds(ExpectedGrowUpTime() - _plant.plantedAt);
  // Avoids dividing by zero for a plant that takes no time to grow.
  if (span <= 0) return 100;
  // The span moves with every slowdown. After 50 of 100 seconds the plant is at 50 percent;
  // doubling the 50 left makes the span 150, and the percentage drops to 33. A clock set back
  // gives 0 rather than a negative share.
  return std::max(Percent(WholeSeconds(Now() - _plant.plantedAt), span), 0.0f);
}

DateTime GardenBedDynamicInfo::ExpectedGrowUpTime() const {
  return _plant.lastSecondsChange.AddSeconds(_plant.secondsTillGrowUp);
}

int GardenBedDynamicInfo::SecsTillGrowUp() const {
  // Held in 64 bits so that the subtraction cannot overflow before it is saturated.
  const std::int64_t passed = WholeSeconds(Now() - _plant.lastSecondsChange);
  return std::max(Saturate(_plant.secondsTillGrowUp - passed), 0);
}

// kNever lies after any real moment, so an event that is not due does not win.
DateTime GardenBedDynamicInfo::GetFirstSlowingEvent() const { return std::min(GetWeedTime(), ExpectedDryTime()); }

void GardenBedDynamicInfo::ChangeSecondsTillGrowUp(int seconds) {
  _plant.secondsTillGrowUp = seconds;
  _plant.lastSecondsChange = Now();
}

void GardenBedDynamicInfo::SlowDownGrowing(float factor) {
  // The remaining time is measured before it is rewritten, and fractions are dropped: 25 seconds
  // times 1.5 becomes 37.
  ChangeSecondsTillGrowUp(Truncate(static_cast<float>(SecsTillGrowUp()) * factor));
}

void GardenBedDynamicInfo::SpeedUpGrowing(float divisor) {
  ChangeSecondsTillGrowUp(Truncate(static_cast<float>(SecsTillGrowUp()) / divisor));
}

DateTime GardenBedDynamicInfo::ExpectedDryTime() const {
  if (_bufs.hasAutoWatering || _bufs.hasWaterPotion || !HasPlant()) return kNever;
  return _plant.lastWateringAt.AddSeconds(PlantStaticInfo::DryTime(_plant.plantId));
}

bool GardenBedDynamicInfo::IsDryNow() const { return ExpectedDryTime() < Now(); }

float GardenBedDynamicInfo::GetWaterPercent() const {
  // Without a drying moment there is no span to measure, and a grown plant needs no more water.
  if (IsMaxDateTime(ExpectedDryTime()) || IsGrowUp()) return 100;
  const int dryTime = PlantStaticInfo::DryTime(_plant.plantId);
  // With a drying time of 200 seconds, 50 left give 25 percent and 50 overdue give -25. A drying
  // time of 0 counts as 1 to keep the division valid.
  return Percent(WholeSeconds(ExpectedDryTime() - Now()), dryTime == 0 ? 1 : dryTime);
}

void GardenBedDynamicInfo::FlowWaterOn() {
  if (!HasPlant()) return;
  // Asked before the watering time is renewed, after which the plant would no longer count as dry.
  // The divisor is the factor by which GetPlantStateObject lengthened the growth.
  if (IsDryNow()) SpeedUpGrowing(DRY_SLOWING);
  _plant.lastWateringAt = Now();
}

DateTime GardenBedDynamicInfo::GetWeedTime() const {
  return HasPlant() && !_bufs.hasWeedPotion ? _weed.weedAppearTime : kNever;
}

bool GardenBedDynamicInfo::HasWeedNow() const { return !IsGrowUp() && GetWeedTime() < Now(); }

void GardenBedDynamicInfo::DropWeedCoin(int probability, std::optional<int> appearAfterNSeconds) {
  // Returns without touching the weed time, so a refused toss neither adds nor cancels a weed.
  if (!HasPlant() || _bufs.hasWeedPotion || _weedLocked) return;
  Random& random = Random::Shared();
  // Unless the caller sets the delay, it is drawn from the growing time left, as a grown plant
  // shows no weeds.
  const int delay = appearAfterNSeconds ? *appearAfterNSeconds : random.Range(0, SecsTillGrowUp());
  // At a probability of 20, a draw of 15 sets a weed and 35 clears whatever time was set. A
  // probability outside 1 to 100 also clears it.
  if (probability >= 1 && probability <= 100 && random.Range(0.0f, 100.0f) <= static_cast<float>(probability)) {
    _weed.weedAppearTime = Now().AddSeconds(delay);
    Log::Info("WeedAppearTime {}", _weed.weedAppearTime.ToString());
  } else {
    _weed.weedAppearTime = kNever;
    Log::Info("Weed don't appear");
  }
}

void GardenBedDynamicInfo::DigOutWeed() {
  if (!HasPlant()) return;
  SpeedUpGrowing(WEED_SLOWING);
  // Tossed after the growth is sped up, so that the delay is drawn from the shortened time.
  DropWeedCoin(kNextWeedProbability);
}

void GardenBedDynamicInfo::SetLockWeed(bool locked) {
  _weedLocked = locked;
  // Locking cancels a weed that is due or showing; unlocking does not bring it back.
  if (locked) _weed.weedAppearTime = kNever;
}

void GardenBedDynamicInfo::AddBuff(BufType type) {
  if (!HasPlant() || IsGrowUp()) return;
  switch (type) {
    case BufType::GROW_POTION:
      _bufs.hasGrowPotion = true;
      SpeedUpGrowing(POTION_GROW_SPEED_UP);
      break;
    case BufType::WATER_POTION:
      // Under automatic watering the plant does not dry, so the potion would add nothing.
      if (!_bufs.hasAutoWatering) _bufs.hasWaterPotion = true;
      break;
    case BufType::WEED_POTION:
      _bufs.hasWeedPotion = true;
      _weed.weedAppearTime = kNever;
      break;
    case BufType::AUTO_WATERING: AddAutoWatering(); break;
  }
}

void GardenBedDynamicInfo::RemovePotions() { _bufs.hasGrowPotion = _bufs.hasWaterPotion = _bufs.hasWeedPotion = false; }

void GardenBedDynamicInfo::AddAutoWatering() {
  _bufs.hasAutoWatering = true;
  _bufs.autoWateringAppearTime = Now();
}

void GardenBedDynamicInfo::RemoveAutoWatering() {
  _bufs.hasAutoWatering = false;
  // The minimum date marks that there is no watering, and AutoWateringStayPercents answers 0 for
  // it.
  _bufs.autoWateringAppearTime = DateTime::Min();
}

DateTime GardenBedDynamicInfo::AutoWateringFinishTime() const {
  return _bufs.autoWateringAppearTime.AddSeconds(GameModel::Data().AutowateringActiveSeconds);
}

float GardenBedDynamicInfo::AutoWateringStayPercents() const {
  const int activeSeconds = GameModel::Data().AutowateringActiveSeconds;
  if (IsMinDateTime(_bufs.autoWateringAppearTime) || activeSeconds <= 0) return 0;
  const auto secondsLeft = static_cast<float>((AutoWateringFinishTime() - Now()).TotalSeconds());
  // With 3600 active seconds and 900 left this gives 25. It stays at 0 once the time is over.
  return std::clamp(secondsLeft / static_cast<float>(activeSeconds) * 100, 0.0f, 100.0f);
}

void GardenBedDynamicInfo::CheckRemoveAutoWatering() {
  // Watering that runs out under a plant keeps working until that plant is dug out.
  if (!HasPlant() && Now() > AutoWateringFinishTime()) RemoveAutoWatering();
}

void GardenBedDynamicInfo::CheckPlantGrowUp() {
  // The flag lets this happen once per plant.
  if (_plant.growUpEventExecuted || !IsGrowUp()) return;
  RemovePotions();
  _plant.growUpEventExecuted = true;
}

GardenBedStateObject GardenBedDynamicInfo::GetCurrentStateObject() const {
  if (!HasPlant()) return GardenBedStateObject::NoPlant();
  return {_plant.plantId, GetGrowPercent(), IsDryNow(), GetWaterPercent(), HasWeedNow()};
}

BufsStateObject GardenBedDynamicInfo::GetBufsStateObject() const {
  const float percent = AutoWateringStayPercents();
  // Potions count only for a growing plant, while automatic watering belongs to the bed and is
  // reported even when it is empty.
  if (!HasPlant() || IsGrowUp()) return BufsStateObject::NoPotionsObject(_bufs.hasAutoWatering, percent);
  return {_bufs.hasGrowPotion, _bufs.hasWaterPotion, _bufs.hasWeedPotion, _bufs.hasAutoWatering, percent};
}

GardenBedStateObject GardenBedDynamicInfo::GetPlantStateObject() {
  if (_lastSendedBedState) {
    const GardenBedStateObject current = GetCurrentStateObject();
    // Only the change from no weed to weed slows the plant; otherwise every refresh would multiply
    // the time again. The first call has no earlier state and slows nothing.
    if (current.HasWeed && !_lastSendedBedState->HasWeed) SlowDownGrowing(WEED_SLOWING);
    if (current.IsDryNow && !_lastSendedBedState->IsDryNow) SlowDownGrowing(DRY_SLOWING);
  }
  CheckPlantGrowUp();
  // Built anew, because the slowing above has lowered the growth percentage in the earlier copy.
  _lastSendedBedState = GetCurrentStateObject();
  return *_lastSendedBedState;
}

}  // namespace plumopal

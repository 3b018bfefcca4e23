/*
 * Gives the pullable plant its three stages of growth and decides what taps and drops do to it.
 * UpdateState maps a growth percentage to a stage, which then selects the animation, tap area,
 * height and stretch limit from one table. Whether the plant can be pulled is settled when its
 * record is set, not at each press.
 */
#include "farm/plants/plant.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/physics/colliders.h"
#include "engine/time/timers.h"
#include "core/model/farm_records.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/farm_manager.h"
#include "farm/garden.h"
#include "farm/plants/plant_static_info.h"
#include "farm/tutorial/farm_tutorial.h"

namespace plumopal {
namespace {

constexpr float SMALL_DIG_OUT_SCALE = 2.2f;
constexpr float MIDDLE_DIG_OUT_SCALE = 1.6f;
constexpr float BIG_DIG_OUT_SCALE = 1.3f;

struct Stage {
  std::string_view stateName;
  std::string_view dryStateName;
  Vec3 size;
  float digOutScale;
};

// Indexed by the value of EGrowingState, so the rows must keep the order of that enum. A grown
// plant looks the same whether dry or not.
const std::array<Stage, 3> kStages{{
    {"growing1", "growing1_dry", {0.2f, 0.2f, 0.2f}, SMALL_DIG_OUT_SCALE},
    {"growing2", "growing2_dry", {0.4f, 0.45f, 0.4f}, MIDDLE_DIG_OUT_SCALE},
    {"growdUp", "growdUp", {0.6f, 0.75f, 0.6f}, BIG_DIG_OUT_SCALE},
}};

/// A seedling itself is too small for a child's finger.
constexpr Vec3 kSmallestTapArea{0.45f, 0.3f, 0.45f};
constexpr float kColliderDelay = 0.15f;

const Stage& StageOf(Plant::EGrowingState state) { return kStages.at(static_cast<std::size_t>(state)); }

}  // namespace

// For example, 49.9 gives GROWING1, 50 gives GROWING2, and 100 or more gives GROWD_UP.
Plant::EGrowingState Plant::GetGrowingStateForValue(float growPercent) {
  if (growPercent < 50) return EGrowingState::GROWING1;
  return growPercent < 100 ? EGrowingState::GROWING2 : EGrowingState::GROWD_UP;
}

std::string_view Plant::GetAnimatorStateName(EGrowingState state, bool isDry) {
  return isDry ? StageOf(state).dryStateName : StageOf(state).stateName;
}

void Plant::OnCreate() {
  _collider = Owner().Add<BoxCollider>();
  UpdateCollider();
  SetTouchable(GetFarmGardenBed() != nullptr);
  plantState.Changed().Subscribe(*this, [this](EGrowingState) {
    // UpdateCollider reads the stage when the delay ends, so quick changes in a row settle on the
    // latest one.
    CallAfter(*this, kColliderDelay, [this] { UpdateCollider(); });
    IsGrowUp() && Category() == EPlantCategory::UNIQUE ? PlayGlow() : PlayBounce();
  });
}

void Plant::SetPlantParameters(const MPlantItem& record) {
  PlantId = record.Id;
  _canDigOut = FarmManager::IsTutorialCompleted();
}

void Plant::UpdateState(float growPercent, bool isDry) {
  plantState.Set(GetGrowingStateForValue(growPercent));
  if (isDry) FarmTutorial::TutorialPlantIsDry();
  const std::string_view look = GetAnimatorStateName(plantState.Value(), isDry);
  // Checked so that repeated updates do not start the running animation over.
  if (!_stages->IsInState(look)) _stages->Play(look);
}

void Plant::SetTouchable(bool isTouchable) { _collider->SetEnabled(isTouchable); }

void Plant::UpdateCollider() {
  // The larger value is taken on each axis: the second stage of 0.4, 0.45, 0.4 becomes 0.45 on all
  // three. Centring the box at half its height stands it on the ground.
  const Vec3 size = glm::max(StageOf(plantState.Value()).size, kSmallestTapArea);
  _collider->SetSize(size);
  _collider->SetCenter(kUp * (size.y / 2));
}

EPlantCategory Plant::Category() const { return PlantStaticInfo::Category(PlantId); }
int Plant::GrowTime() const { return PlantStaticInfo::GrowTime(PlantId); }
float Plant::GetHeight() const { return StageOf(plantState.Value()).size.y; }
float Plant::GetDigOutScale() const { return StageOf(plantState.Value()).digOutScale; }
FarmGardenBed* Plant::GetFarmGardenBed() const { return Owner().GetInParents<FarmGardenBed>(); }

void Plant::OnPointerDown(const Press& /*press*/) {
  if (_canDigOut) Grab();
}

// A plant that can be pulled is tapped by the end of that gesture instead.
void Plant::OnPointerClick(const Press& /*press*/) {
  if (_canDigOut) return;
  PlayBounce();
  PlantTapped();
}

void Plant::OnBasketDrop() {
  // ComesOut was asked when the plant left the ground, so it may have ripened while being carried.
  // It is then kept, and LetGo has already put it back in its bed.
  if (IsGrowUp()) return;
  Garden::PlayBasketSound();
  GetFarmGardenBed()->DigOutPlant();
}

}  // namespace plumopal

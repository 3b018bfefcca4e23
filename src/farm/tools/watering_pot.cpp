/*
 * Lets the player drag the can over the beds. A press sets `isTaken`, and while it is set OnFrame
 * moves the can and waters the beds that the pointer's ray meets; the release puts the layer,
 * position and rotation back. The resting place is recorded once, in OnCreate, before a drag can
 * change it.
 */
#include "farm/tools/watering_pot.h"

#include "engine/physics/collider.h"
#include "engine/time/time.h"
#include "core/audio/sound_manager.h"
#include "farm/beds/farm_garden_bed.h"
#include "farm/plants/base_plant.h"

namespace plumopal {

WateringPot::WateringPot(const Setup& setup)
    : FarmTool(setup.tool),
      _raycastBounds(setup.raycastBounds),
      _movementArea(setup.movementArea),
      _wateringSound(setup.wateringSound) {}

void WateringPot::OnCreate() {
  _originPosition = Owner().Position();
  _originRotation = Owner().Rotation();
}

void WateringPot::Shake() {
  // The tutorial's repeating shake can still be running while the player waters, and must not
  // disturb a can in the hand.
  if (!isTaken.Value()) FarmTool::Shake();
}

void WateringPot::OnPointerDown(const Press& /*press*/) {
  // Puts the animator into "Visible", which ends a shake or a fall that was still playing.
  Show();
  Owner().SetLayer(LayerMask::Named(BasePlant::LAYER_DIG_OUT));
  SoundManager::PlaySfx(_wateringSound, true);
  isTaken.Set(true);
}

void WateringPot::OnPointerUp(const Press& /*press*/) {
  SoundManager::StopSfx();
  DropWaterPot();
  isTaken.Set(false);
}

void WateringPot::OnDestroy() {
  // The sound is otherwise stopped by the release, which a can destroyed in the hand may not
  // receive.
  if (isTaken.Value()) SoundManager::StopSfx();
}

void WateringPot::DropWaterPot() {
  Owner().SetLayer(LayerMask::Named(BasePlant::LAYER_DEFAULT));
  Owner().SetPosition(_originPosition);
  Owner().SetRotation(_originRotation);
}

void WateringPot::OnFrame() {
  if (!isTaken.Value()) return;
  // Beds are found by this ray and not by the can's position, so the can's lag does not delay the
  // watering.
  const Ray ray = BasePlant::PointerRay();
  if (const std::optional<Vec3> point = _raycastBounds.Intersect(ray)) {
    // At 60 frames a second the weight is 8/60, about 0.13: each frame covers some 13% of the way
    // left, so the can slows as it nears the finger.
    const float weight = Time::Delta() * WATERING_POT_MOVE_VISCOSITY;
    Owner().SetPosition(Lerp(Owner().Position(), _movementArea.ClosestPoint(*point), weight));
    Owner().SetRotation(Slerp(Owner().Rotation(), Quat(), weight));
  }
  // A child aims at the plant as readily as at the soil, so whatever grows in a bed counts as the bed.
  for (const RayHit& hit : RayCastAll(ray)) {
    if (auto* bed = hit.collider->Owner().GetInParents<FarmGardenBed>()) bed->FlowWaterOn();
  }
}

}  // namespace plumopal

#pragma once

#include "engine/base/geometry.h"
#include "engine/reactive/observable.h"
#include "engine/ui/pointer_handler.h"
#include "farm/tools/farm_tool.h"

namespace plumopal {

/// The watering can. While it is held it follows the finger and waters every bed under it.
class WateringPot final : public FarmTool, public PointerHandler {
 public:
  /// An interpolation weight a second.
  static constexpr float WATERING_POT_MOVE_VISCOSITY = 8;

  struct Setup {
    FarmTool::Setup tool;
    /// The surface along which it moves, and the part of the world in which it stays.
    Plane raycastBounds;
    Bounds movementArea;
    /// A resource path.
    std::string wateringSound;
  };

  explicit WateringPot(const Setup& setup);

  void Shake() override;

  void OnPointerDown(const Press& press) override;
  void OnPointerUp(const Press& press) override;

  Observable<bool> isTaken;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;
  void DropWaterPot();

  Plane _raycastBounds;
  Bounds _movementArea;
  std::string _wateringSound;
  Vec3 _originPosition;
  Quat _originRotation;
};

}  // namespace plumopal

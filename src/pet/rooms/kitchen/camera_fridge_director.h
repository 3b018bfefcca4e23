#pragma once

#include <string>

#include "engine/animation/animator.h"

namespace plumopal {

/// A hook for the states of a camera's animator that takes the camera from its place in the room to the fridge.
class CameraFridgeDirector final : public StateHook {
 public:
  /// The camera ends at `offsetStartPosition` plus the two offsets, looking level, as the float parameter
  /// `lerpVariableName` goes from 0 to 1.
  CameraFridgeDirector(const Vec3& offsetStartPosition, std::string lerpVariableName);

  // How far the camera stands aside and back, in metres, on a screen of that width over height.
  static float GetXOffset(float aspect);
  static float GetZOffset(float aspect);

  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;

 private:
  void Init(const Object& camera);

  Vec3 _offsetStartPosition;
  std::string _lerpVariableName;

  bool _initialized = false;
  Vec3 _cameraStartPosition;
  Vec3 _cameraTargetPosition;
  Quat _cameraStartRotation;
  Quat _cameraTargetRotation;
};

}  // namespace plumopal

/*
 * Blends a camera between its place in the room and a view of the fridge. Entering a state works
 * out the target from the screen's shape, and each update places the camera by the animator's
 * progress parameter, so the animation sets the pace and can also run it backwards.
 */
#include "pet/rooms/kitchen/camera_fridge_director.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace plumopal {

CameraFridgeDirector::CameraFridgeDirector(const Vec3& offsetStartPosition, std::string lerpVariableName)
    : _offsetStartPosition(offsetStartPosition), _lerpVariableName(std::move(lerpVariableName)) {}

float CameraFridgeDirector::GetXOffset(float aspect) {
  if (aspect <= 1.6f) return 0.15f * aspect;
  if (aspect < 1.8f) return 0.11f * aspect;
  return (aspect <= 2.1f ? 0.08f : 0.05f) * aspect;
}

float CameraFridgeDirector::GetZOffset(float aspect) {
  if (aspect == 1.5f || aspect == 1.8f) return 1;
  if (aspect < 1.5f) return 0.45f * aspect;
  return (aspect < 1.8f ? 0.3f : 0.2f) * aspect;
}

void CameraFridgeDirector::OnStateEnter(Animator& animator) {
  // The start is recorded once. A later state can begin with the camera already away from its
  // place, and recording that would move the start.
  if (!_initialized) Init(animator.Owner());
  // Each time, as the window may have been given another shape.
  const float aspect = animator.Owner().Get<Camera>()->Aspect();
  _cameraTargetPosition = _offsetStartPosition + Vec3(GetXOffset(aspect), 0, GetZOffset(aspect));
}

void CameraFridgeDirector::OnStateUpdate(Animator& animator) {
  const float progress = animator.GetFloat(_lerpVariableName);
  animator.Owner().SetPosition(Lerp(_cameraStartPosition, _cameraTargetPosition, progress));
  animator.Owner().SetRotation(Slerp(_cameraStartRotation, _cameraTargetRotation, progress));
}

void CameraFridgeDirector::Init(const Object& camera) {
  _initialized = true;
  _cameraStartPosition = camera.Position();
  _cameraStartRotation = camera.Rotation();
  // Only the turn about the up axis is kept, which removes the tilt.
  _cameraTargetRotation = AngleAxis(ToEuler(_cameraStartRotation).y, kUp);
}

}  // namespace plumopal

#include "pet/rooms/camera_controller.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/system/application.h"
#include "core/ui/window.h"

namespace plumopal {
namespace {

/// The pixels that the pointer must move from where it went down before it turns the camera.
constexpr float kTapLagDistance = 1;
/// The shares of the remaining turn and move that are still left after each frame.
constexpr float kRotationViscosity = 0.85f;
constexpr float kMoveViscosity = 0.75f;

/// Very wide screens see a little more to the sides, or they would see too little above and below.
float CorrectedField(int horizontalFOV, float aspect) {
  return static_cast<float>(aspect > 1.8f ? horizontalFOV + 10 : horizontalFOV);
}

void SetHorizontalField(Camera& camera, int horizontalFOV) {
  const float halfWidth = std::tan(Radians(CorrectedField(horizontalFOV, camera.Aspect())) / 2);
  camera.Settings().fieldOfView = Degrees(2 * std::atan(halfWidth / camera.Aspect()));
}

}  // namespace

CameraController::CameraController(const Setup& setup)
    : _defaultPosition(setup.defaultPosition),
      _horizontalFOV(setup.horizontalFOV),
      _canRotateVertical(setup.canRotateVertical),
      _minXAngle(setup.minXAngle),
      _maxXAngle(setup.maxXAngle),
      _minYAngle(setup.minYAngle),
      _maxYAngle(setup.maxYAngle) {}

void CameraController::MoveCameraToAnchor(const Object& anchor) {
  MoveCameraToAnchor(anchor.Position(), anchor.Rotation());
}

void CameraController::MoveCameraToAnchor(const Vec3& position, const Quat& rotation) {
  _targetCameraPosition = position;
  _targetCameraRotation = ToEuler(rotation);
}

void CameraController::ResetPosition() {
  if (_defaultPosition) MoveCameraToAnchor(*_defaultPosition);
}

void CameraController::OnCreate() {
  if (!BecomeInstance()) return;
  MoveCameraToAnchor(Owner());
  FitScreen();
}

void CameraController::OnFrame() {
  FitScreen();  // The window can be resized at any time.
  Glide();
  FollowDrag();
}

void CameraController::FitScreen() {
  Camera& camera = *Owner().Get<Camera>();
  SetHorizontalField(camera, _horizontalFOV);
  const Vec2 screen = Application::ScreenSize();
  _horizontalRotationCoefficient = camera.Settings().fieldOfView / screen.x * camera.Aspect();
  _verticalRotationCoefficient = CorrectedField(_horizontalFOV, camera.Aspect()) / screen.y / camera.Aspect();
}

void CameraController::Glide() {
  Vec3 angles = _targetCameraRotation;
  angles.y = std::clamp(angles.y, _minYAngle, _maxYAngle);
  Owner().SetRotation(Slerp(Owner().Rotation(), FromEuler(angles), 1 - kRotationViscosity));
  Owner().SetPosition(Lerp(Owner().Position(), _targetCameraPosition, 1 - kMoveViscosity));
}

void CameraController::FollowDrag() {
  const Vec2 pointer = Input::PointerPosition();
  if (Input::PointerPressed()) _tapPressPoint = _lastTapCursorPos = pointer;
  // A press that began while drags were blocked has no starting point to turn from.
  const bool isFree = _mayMove && Window::OpenCount() <= 0;
  _isDragging = isFree && Input::PointerHeld() && (_isDragging || Input::PointerPressed());
  if (!_isDragging) return;

  const Vec2 travel = glm::abs(pointer - _tapPressPoint);
  if (travel.x > kTapLagDistance || travel.y > kTapLagDistance) {
    const Vec2 back = _lastTapCursorPos - pointer;
    const float turn = _targetCameraRotation.y + back.x * _horizontalRotationCoefficient;
    const float tilt = _targetCameraRotation.x - back.y * _verticalRotationCoefficient;
    _targetCameraRotation = {_canRotateVertical ? std::clamp(tilt, _minXAngle, _maxXAngle) : 0,
                             std::clamp(turn, _minYAngle, _maxYAngle), 0};
  }
  _lastTapCursorPos = pointer;
}

StaticCameraController::StaticCameraController(Setup setup)
    : _horizontalFOV(setup.horizontalFOV), _cameras(std::move(setup.cameras)) {}

void StaticCameraController::OnFrame() {
  for (const Ref<Camera>& camera : _cameras) SetHorizontalField(*camera, _horizontalFOV);
}

}  // namespace plumopal

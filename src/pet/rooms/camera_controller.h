#pragma once

#include <vector>

#include "engine/scene/singleton.h"

namespace plumopal {

class Camera;

/// Lets a drag turn the camera on its object within limits, and glides it to the places that the room asks for.
/// The horizontal field of view stays the same whatever the screen's shape.
class CameraController : public Singleton<CameraController> {
 public:
  /// Angles are degrees.
  struct Setup {
    Ref<Object> defaultPosition;
    int horizontalFOV = 60;
    bool canRotateVertical = false;
    float minXAngle = 5;
    float maxXAngle = 10;
    float minYAngle = 120;
    float maxYAngle = 240;
  };

  explicit CameraController(const Setup& setup);

  void BlockMove(bool value) { _mayMove = !value; }
  void MoveCameraToAnchor(const Object& anchor);
  void MoveCameraToAnchor(const Vec3& position, const Quat& rotation);
  void ResetPosition();

 private:
  void OnCreate() override;
  void OnFrame() override;

  void FitScreen();
  void Glide();
  void FollowDrag();

  Ref<Object> _defaultPosition;
  int _horizontalFOV;
  bool _canRotateVertical;
  float _minXAngle;
  float _maxXAngle;
  float _minYAngle;
  float _maxYAngle;

  Vec3 _targetCameraPosition;
  Vec3 _targetCameraRotation;  ///< Euler angles.
  Vec2 _tapPressPoint;
  Vec2 _lastTapCursorPos;
  bool _isDragging = false;
  bool _mayMove = true;
  float _horizontalRotationCoefficient = 0;  ///< Degrees a pixel.
  float _verticalRotationCoefficient = 0;
};

/// The same field of view for cameras that the player cannot turn.
class StaticCameraController : public Component {
 public:
  struct Setup {
    int horizontalFOV = 60;  ///< Degrees.
    std::vector<Ref<Camera>> cameras;
  };

  explicit StaticCameraController(Setup setup);

 private:
  void OnCreate() override { OnFrame(); }
  void OnFrame() override;

  int _horizontalFOV;
  std::vector<Ref<Camera>> _cameras;
};

}  // namespace plumopal

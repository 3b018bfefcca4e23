#pragma once

#include "engine/base/geometry.h"
#include "engine/reactive/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_handler.h"

namespace plumopal {

class BoxCollider;
class Collider;

/// Lets the player carry a tool about inside a box. Let go, the tool is back where it lay when this was enabled.
/// It reads the pointer itself; as a handler it only keeps the press from whatever is behind the tool.
class Dragger final : public Component, public PointerHandler {
 public:
  struct Setup {
    /// How far in front of the camera the pointer is taken to be.
    float cameraDepth = 1;
    /// Added to the tool's z in the world.
    float zPosCorrection = 0;
    /// The shape around the tool. Its object is what moves.
    Ref<Collider> targetBody;
    Ref<BoxCollider> movementArea;
  };

  explicit Dragger(const Setup& setup);

  const Event<>& OnTake() const { return _onTake; }
  const Event<>& OnRelease() const { return _onRelease; }
  /// In each physics step while the tool is held.
  const Event<>& OnMove() const { return _onMove; }

  /// What the main camera sees of the box.
  static Rect GetScreenRect(const Bounds& bounds);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

  void TryTake();
  void FollowPointer();
  void Release();

  float _cameraDepth;
  float _zPosCorrection;
  Ref<Collider> _targetBody;
  Ref<BoxCollider> _movementArea;
  Event<> _onTake;
  Event<> _onRelease;
  Event<> _onMove;

  Vec3 _originPos;
  Quat _originRot;
  bool _isTaken = false;
};

}  // namespace plumopal

/*
 * Runs a drag from physics steps: a press over the tool's screen rectangle takes it, and it then
 * follows the pointer inside the area. Letting go, a click on the UI, the level-up window or being
 * disabled all end in `Release`, which restores the pose saved on enabling.
 */
#include "pet/rooms/bathroom/dragger.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "core/ui/input_controller.h"
#include "meta/level_up/level_up_handler.h"

namespace plumopal {

Dragger::Dragger(const Setup& setup)
    : _cameraDepth(setup.cameraDepth),
      _zPosCorrection(setup.zPosCorrection),
      _targetBody(setup.targetBody),
      _movementArea(setup.movementArea) {}

Rect Dragger::GetScreenRect(const Bounds& bounds) { return Camera::Main()->ScreenRect(bounds).value_or(Rect{}); }

void Dragger::OnCreate() {
  LevelUpHandler::OnShow().Subscribe(*this, [this] { Release(); });
}

void Dragger::OnEnable() {
  _originPos = _targetBody->Owner().Position();
  _originRot = _targetBody->Owner().Rotation();
}

void Dragger::OnDisable() { Release(); }

void Dragger::OnPhysicsStep() {
  if (!_isTaken && Input::PointerPressed()) TryTake();
  if (!_isTaken) return;
  if (Input::PointerReleased() || Ui::IsClicked()) {
    Release();
  } else {
    // Raised before the tool moves, so listeners still see it where the previous step left it.
    _onMove.Raise();
    FollowPointer();
  }
}

void Dragger::TryTake() {
  _isTaken = !Ui::IsClicked() && GetScreenRect(_targetBody->WorldBounds()).Contains(Input::PointerPosition());
  if (_isTaken) _onTake.Raise();
}

void Dragger::FollowPointer() {
  const Vec3 pointer = Camera::Main()->ScreenToWorld(Input::PointerPosition(), _cameraDepth);
  // The z correction comes after the clamping, so it can carry the tool out of the area.
  _targetBody->Owner().SetPosition(_movementArea->ClosestPoint(pointer) + kForward * _zPosCorrection);
}

void Dragger::Release() {
  // Makes repeated calls harmless: `OnRelease` is raised once for each take.
  if (!std::exchange(_isTaken, false)) return;
  _targetBody->Owner().SetPosition(_originPos);
  _targetBody->Owner().SetRotation(_originRot);
  _onRelease.Raise();
}

}  // namespace plumopal

/*
 * Keeps the physics poses at the start and end of a step beside the object's pose as last seen, so
 * that moves by the game can be told from those made here. `Absorb` carries such a move into both
 * physics poses, and `Show` then overwrites the object with a blend of them, so `Absorb` has to
 * come first.
 */
#include "engine/physics/simulation/pose_link.h"

#include "engine/physics/simulation/conversions.h"
#include "engine/scene/object.h"

namespace plumopal {

PoseLink::PoseLink(Object& object) : _object(object) {
  Remember();
  Settle();
}

int PoseLink::Depth() const {
  int depth = 0;
  for (const Object* above = _object.Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

bool PoseLink::Absorb() {
  const btTransform before = _shown;
  const bool positionWasSet = _object.LocalPosition() != _shownLocalPosition;
  const bool rotationWasSet = _object.LocalRotation() != _shownLocalRotation;
  Remember();
  if (IsNear(_shown, before)) return false;

  // What was set holds exactly. The rest moves by as much as the object did, or the lag would eat its progress.
  const bool isPlaced = positionWasSet && !IsNear(_shown.getOrigin(), before.getOrigin());
  // The turn in world space from the old rotation to the new one: from 30 to 50 degrees about y it
  // is 20, added to both poses.
  const btQuaternion turn = _shown.getRotation() * before.getRotation().inverse();
  for (btTransform* pose : {&_previous, &_current}) {
    pose->setOrigin(isPlaced ? _shown.getOrigin() : pose->getOrigin() + _shown.getOrigin() - before.getOrigin());
    pose->setRotation(rotationWasSet ? _shown.getRotation() : (turn * pose->getRotation()).normalized());
  }
  return true;
}

void PoseLink::Show(float fraction) {
  _object.SetPosition(Lerp(FromBullet(_previous.getOrigin()), FromBullet(_current.getOrigin()), fraction));
  _object.SetRotation(Slerp(FromBullet(_previous.getRotation()), FromBullet(_current.getRotation()), fraction));
  // Without this the next `Absorb` would take the blend for a move by the game.
  Remember();
}

void PoseLink::Remember() {
  _shown = ToBullet(_object.Position(), _object.Rotation());
  _shownLocalPosition = _object.LocalPosition();
  _shownLocalRotation = _object.LocalRotation();
}

}  // namespace plumopal

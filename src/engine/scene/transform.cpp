/*
 * Holds local values and works out the world matrix on demand. Setters only mark the transform
 * stale; `WorldMatrix` first brings the parents up to date, then rebuilds its own matrix if it is
 * stale or the parent's version has changed. World setters convert through the parent and end in
 * the local ones.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

namespace plumopal {

void Transform::SetLocalPosition(const Vec3& position) {
  // `|=` keeps an earlier change that no matrix has taken up yet when the same value is set again.
  _isStale |= position != _position;
  _position = position;
}

void Transform::SetLocalRotation(const Quat& rotation) {
  _isStale |= rotation != _rotation;
  _rotation = rotation;
}

void Transform::SetLocalScale(const Vec3& scale) {
  _isStale |= scale != _scale;
  _scale = scale;
}

Quat Transform::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

Vec3 Transform::Scale() const { return _parent ? _parent->Scale() * _scale : _scale; }

void Transform::SetPosition(const Vec3& position) { SetLocalPosition(_parent ? _parent->ToLocal(position) : position); }

void Transform::SetRotation(const Quat& rotation) {
  SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

void Transform::MoveTo(const Transform& other) {
  SetPosition(other.Position());
  SetRotation(other.Rotation());
}

void Transform::MoveBetween(const Transform& from, const Transform& to, float weight) {
  SetPosition(Lerp(from.Position(), to.Position(), weight));
  SetRotation(Slerp(from.Rotation(), to.Rotation(), weight));
}

const Mat4& Transform::WorldMatrix() const {
  const Mat4* parentMatrix = _parent ? &_parent->WorldMatrix() : nullptr;
  // Read after the parent's `WorldMatrix`, which may raise it.
  const std::uint32_t parentVersion = _parent ? _parent->_version : 0;
  if (_isStale || parentVersion != _parentVersion) {
    const Mat4 local = ComposeMatrix(_position, _rotation, _scale);
    _world = parentMatrix ? *parentMatrix * local : local;
    _parentVersion = parentVersion;
    _isStale = false;
    ++_version;
  }
  return _world;
}

Vec3 Transform::ToLocal(const Vec3& worldPoint) const {
  const Mat4& world = WorldMatrix();
  if (glm::determinant(world) == 0) return {};
  return TransformPoint(glm::inverse(world), worldPoint);
}

void Transform::SetParentTransform(const Transform* parent) {
  _parent = parent;
  // The new parent's version may happen to equal the old one's, so comparing versions alone could
  // miss the change.
  _isStale = true;
}

}  // namespace plumopal

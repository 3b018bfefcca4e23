/*
 * Hands out getter and setter pairs by property name. Each setter stores one offset or factor and
 * then rebuilds the object's whole local position, rotation or scale from the rest value and all
 * offsets of that kind.
 */
#include "engine/animation/motion.h"

#include "engine/scene/object.h"

namespace plumopal {

std::optional<Property> Motion::FindProperty(std::string_view name) {
  if (name == "active") {
    return Property{[this] { return Owner().IsActive() ? 1.0f : 0.0f; },
                    [this](float value) { Owner().SetActive(value >= 0.5f); }};
  }
  if (name == "scale") return Property{[this] { return _scale; }, [this](float value) { SetScale(_scale, value); }};

  // The last letter picks the axis: "turn.y" gives axis 1 and leaves "turn." to compare.
  if (name.empty() || name.back() < 'x' || name.back() > 'z') return std::nullopt;
  const int axis = name.back() - 'x';
  name.remove_suffix(1);
  if (name == "move.") {
    return Property{[this, axis] { return _move[axis]; }, [this, axis](float value) { SetMove(axis, value); }};
  }
  if (name == "turn.") {
    return Property{[this, axis] { return _turn[axis]; }, [this, axis](float value) { SetTurn(axis, value); }};
  }
  if (name == "scale.") {
    return Property{[this, axis] { return _stretch[axis]; },
                    [this, axis](float value) { SetScale(_stretch[axis], value); }};
  }
  return std::nullopt;
}

void Motion::SetMove(int axis, float distance) {
  // With no offset the object is at rest, so its present position is the one to keep. Later calls
  // must not read it again: from rest 5, moves of 2 and then 3 give 7 and 8, not 10.
  if (_move == Vec3()) _restPosition = Owner().LocalPosition();
  _move[axis] = distance;
  Owner().SetLocalPosition(_restPosition + _move);
}

void Motion::SetTurn(int axis, float degrees) {
  if (_turn == Vec3()) _restRotation = Owner().LocalRotation();
  _turn[axis] = degrees;
  Owner().SetLocalRotation(_restRotation * FromEuler(_turn));
}

void Motion::SetScale(float& factor, float value) {
  // `scale` and `scale.x/y/z` share one rest value, so all of them must be neutral before it is
  // taken anew.
  if (_stretch == Vec3(1) && _scale == 1) _restScale = Owner().LocalScale();
  factor = value;
  Owner().SetLocalScale(_restScale * _stretch * _scale);
}

}  // namespace plumopal

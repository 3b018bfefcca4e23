#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace plumopal {

/// Lets curves move, turn and scale an object relative to wherever it rests. An animator adds it where it is needed.
///
/// Properties: "move.x/y/z" (in the parent's space), "turn.x/y/z" (degrees), "scale" and "scale.x/y/z" (factors)
/// and "active" (0 or 1).
class Motion : public Component {
 public:
  std::optional<Property> FindProperty(std::string_view name) override;

 private:
  void SetMove(int axis, float distance);
  void SetTurn(int axis, float degrees);
  void SetScale(float& factor, float value);

  // The rest pose is taken anew whenever a curve leaves it, so that the game can move the object in between.
  Vec3 _restPosition;
  Quat _restRotation;
  Vec3 _restScale;
  Vec3 _move;
  Vec3 _turn;
  Vec3 _stretch{1};
  float _scale = 1;
};

}  // namespace plumopal

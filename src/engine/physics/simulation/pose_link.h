#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

namespace plumopal {

class Object;

/// Ties a simulated pose to an object that both physics and the game may move.
class PoseLink {
 public:
  explicit PoseLink(Object& object);

  /// Where the body is for physics.
  const btTransform& Simulated() const { return _current; }
  /// Where its object was last seen, which lags by up to a step.
  const btTransform& Shown() const { return _shown; }
  /// How many ancestors the object has.
  int Depth() const;

  /// Takes over what the game has done to the object since it was last shown. True when that moved it.
  bool Absorb();
  /// Drops the lag: the body is where the object is.
  void Settle() { _previous = _current = _shown; }
  void BeginStep() { _previous = _current; }
  void MoveTo(const btTransform& pose) { _current = pose; }
  /// Puts the object that share of the way through the last step.
  void Show(float fraction);

 private:
  void Remember();

  Object& _object;
  btTransform _previous;
  btTransform _current;
  btTransform _shown;
  Vec3 _shownLocalPosition;
  Quat _shownLocalRotation;
};

}  // namespace plumopal

#pragma once

#include "engine/scene/object.h"

namespace plumopal {

class Collider;
class RigidBody;

/// Waits on the paddle, or flies at a steady speed until it reaches the "DeadZone".
///
/// Its speed is steady in game time, so a physics step moves it by the same short way however fast the game runs.
class Ball final : public Component {
 public:
  static constexpr float kSpeed = 5;
  /// How far in front of the paddle's middle it waits.
  static constexpr float kSeat = 0.46f;

  struct Setup {
    /// Kinematic to begin with.
    Ref<RigidBody> rb;
    Ref<Object> plain;
    Ref<Object> fire;
    /// The force that bends a flight which is too nearly along or across the field.
    float ballCorrection = 60;
  };

  explicit Ball(const Setup& setup) : _parts(setup) {}

  bool BallInPlay() const { return _isInPlay; }
  void RunBall(const Vec3& force);
  void StopBall();
  void StartBall();
  void FireBall(bool isOn);
  /// A magnetic ball stays on the paddle when it next touches it.
  void SetMagnet(bool isMagnet) { _isMagnet = isMagnet; }

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  void Correct();
  void Collide(const Collider& other);
  void StickTo(Object& paddle);

  Setup _parts;
  bool _isInPlay = false;
  bool _isMagnet = false;
  bool _ballStopped = false;
  Vec3 _velocity;
};

}  // namespace plumopal

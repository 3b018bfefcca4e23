#pragma once

#include <memory>

#include "engine/animation/curve.h"
#include "engine/reactive/observable.h"
#include "engine/scene/object.h"

namespace plumopal {

class AudioClip;
class AudioSource;
class MicroGamesUI;
class ShooterInputController;
class ShooterTargetCollider;

/// The shooter, on its game's root: a swipe swings the blaster, lifting the finger fires a dart at a target that
/// slides to and fro, faster as the score grows. A dart sticks where it hits and scores for every zone that it meets;
/// one that misses is gone. Either way the next is loaded two seconds later. Every multiple of 500 gives joy.
class ShooterController final : public Component {
 public:
  struct Setup {
    /// How much the dart rises each frame, over its local z.
    Curve bulletPosCurve;
    /// How many degrees it turns about its x each frame, over its local z.
    Curve bulletRotCurve;
    Ref<Object> gunObject;
    Ref<Object> targetObject;
    /// Builds a dart: a kinematic body whose collider meets the zones' triggers, lying along its x.
    Template bullet;
    /// The blaster's poses at the two ends of its swing.
    Ref<Object> gunAnchor1;
    Ref<Object> gunAnchor2;
    /// Below the blaster: where a dart is loaded, and the point it flies to, beyond the target and the miss zone.
    Ref<Object> bulletAnchor;
    Ref<Object> aimAnchor;
    Ref<ShooterTargetCollider> collider100;
    Ref<ShooterTargetCollider> collider50;
    Ref<ShooterTargetCollider> collider10;
    Ref<ShooterTargetCollider> colliderFail;
    Ref<ShooterInputController> inputController;
    Ref<MicroGamesUI> microgamesUI;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> shootSound;
    std::shared_ptr<const AudioClip> hitSound;
  };

  explicit ShooterController(Setup setup) : _setup(std::move(setup)) {}

  void Shoot();
  /// A zone was entered. Every contact scores, also one that no flying dart made.
  void TargetHitted(int score);
  void FailColliderHitted();
  void LoadBullet();
  void Restart();

 private:
  void OnEnable() override { Restart(); }
  /// Nothing is loaded while the game is away; its next showing starts again anyway.
  void OnDisable() override { _reload = {}; }
  void OnStart() override;
  void OnFrame() override;

  void MoveTarget();
  void FlyBullet();
  bool IsBulletFlying() const { return _isBulletShoted && _bulletObject; }
  void ReloadSoon();

  Setup _setup;
  Observable<int> _shooterScore;
  Vec3 _bulletTargetPosition;
  bool _isBulletShoted = false;
  bool _isBulletLoaded = false;
  /// On the blaster or in flight.
  Ref<Object> _bulletObject;
  /// Stuck in the target, or gone.
  Ref<Object> _lastBulletObj;
  float _speedMultiplier = 0;
  bool _moveTargetLeft = false;
  Subscription _reload;
};

}  // namespace plumopal

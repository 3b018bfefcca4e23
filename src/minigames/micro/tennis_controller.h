#pragma once

#include <memory>

#include "engine/animation/curve.h"
#include "engine/reactive/observable.h"
#include "engine/scene/component.h"

namespace plumopal {

class AudioClip;
class AudioSource;
class MicroGamesUI;
class TennisBall;
class TennisFailCollider;
class TennisInputController;

/// Tennis against the mouse, on its game's root. A swipe moves the pet's racket; the mouse follows the ball, except
/// when it has decided, as the ball left the pet's racket, to miss it. The ball's flight is scripted in the court's
/// space, where the pet's baseline is at z 1 and the mouse's at -1: it eases towards a point on the other side, at a
/// height that a curve gives. The out zone gives the point to whoever hit last, and at 99 the match starts again.
/// Every multiple of 7 that the pet reaches, 0 included, gives joy.
class TennisController final : public Component {
 public:
  struct Setup {
    Ref<Object> playerRacketObject;
    Ref<Object> AIRacketObject;
    /// Moved in its parent's space.
    Ref<Object> ballObject;
    /// Spun about its x.
    Ref<Object> ballChildObj;
    Ref<TennisBall> ballScript;
    Ref<TennisFailCollider> failCollider;
    /// The ball's height over its distance from the net towards the side it flies to.
    Curve ballYPosCurve;
    /// The same for the serve and its return.
    Curve ballYPosFirstCurve;
    Ref<MicroGamesUI> microgamesUI;
    /// Each racket's poses at the two ends of its way.
    Ref<Object> playerRacketAnchor1;
    Ref<Object> playerRacketAnchor2;
    Ref<Object> AIRacketAnchor1;
    Ref<Object> AIRacketAnchor2;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> whistleSound;
    Ref<TennisInputController> inputController;
    float ballSpeedMultiplier = 1;
  };

  explicit TennisController(Setup setup) : _setup(std::move(setup)) {}

  void Restart();
  /// A serve from the middle, towards the side that lost the last point.
  void ResetPositions();
  /// Puts a racket at `position` of its way, from 0 at its first anchor to 1 at its second, clamped.
  void UpdatePlayerRacket(float position);
  void SetAIRacketPos(float position);
  void UpdateBallPosition();
  void UpdateAIRacketPos();

 private:
  void OnEnable() override { Restart(); }
  void OnStart() override;
  void OnFrame() override;

  void RacketHit();
  void Point();
  /// Starts a new match at once, with the whistle, when either side has passed 98.
  void CheckMatchEnd(int score);

  Setup _setup;
  bool _isPlayerSide = false;  ///< The pet hit last, and the ball flies to the mouse.
  bool _isFeed = true;         ///< The serve's curve is in use.
  int _ballHitCount = 0;       ///< Since the serve.
  // NOLINTBEGIN(bugprone-reserved-identifier): the mouse's fields keep their names; no header we use defines them.
  bool _AINeedFail = false;  ///< The mouse misses this ball.
  float _ballTargetZPos = 0;
  float _ballTargetXPos = 0;
  float _currentAIRocketPosTarget = 0.5f;
  float _AIFailChance = 0.2f;
  Observable<int> _plumoScore;
  Observable<int> _AIScore;
  // NOLINTEND(bugprone-reserved-identifier)
};

}  // namespace plumopal

#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace plumopal {

class Animator;
class AudioSource;

/// Follows the finger's height. While a ball waits on it the finger aims instead, and launches by letting go.
class Paddle final : public Component {
 public:
  enum class EPaddleSize { NORMAL, LONG, SHORT };

  struct AspectPosition {
    float aspectFrom = 0;
    float aspectTo = 0;
    float PaddleZPosition = 0;
  };

  struct Setup {
    /// The field's near end with the dead zone, which is moved to the paddle.
    Ref<Object> frames;
    Ref<Object> stone;
    /// Takes the triggers "longer" and "shorter".
    Ref<Animator> stoneAnimator;
    Ref<Object> pointer;
    /// Plays while the paddle slides.
    Ref<AudioSource> audioSource;
    std::vector<AspectPosition> apectZPositions;
    float lerpMultiplier = 18;
  };

  explicit Paddle(Setup setup) : _parts(std::move(setup)) {}

  EPaddleSize Size() const { return _size; }
  // Either lasts until the other is called.
  void MakeStoneLong();
  void MakeStoneShort();
  void CanMove(bool canMove);

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Resize(EPaddleSize size, float scale, float maxPos);
  void Follow(float height);
  void Aim(float height);
  void Launch();

  Setup _parts;
  EPaddleSize _size = EPaddleSize::NORMAL;
  /// How far it can go to either side.
  float _maxPos = 2.45f;
  float _pointerRotation = 0;
  bool _canMove = true;
  /// Whether the finger was on the field in the last frame, so that a tap on a window's button launches nothing.
  bool _wasTouched = false;
};

}  // namespace plumopal

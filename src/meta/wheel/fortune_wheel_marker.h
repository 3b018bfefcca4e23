#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace plumopal {

class Animator;
class AudioClip;
class AudioSource;

/// The pointer at the top of the wheel. It clacks and flicks each time a peg on an edge between two sectors passes
/// under it; the wheel tells it where it has turned, and the marker counts the edges crossed since.
class FortuneWheelMarker final : public Component {
 public:
  /// The angle between two pegs, and the turn of the wheel at which one is under the marker: the edges lie halfway
  /// between the sectors' middles.
  static constexpr float kPegStep = 45;
  static constexpr float kFirstPeg = kPegStep / 2;

  struct Setup {
    /// Takes the trigger "click".
    Ref<Animator> markerAnimator;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> markerSound;
  };

  explicit FortuneWheelMarker(Setup setup)
      : _markerAnimator(setup.markerAnimator),
        _audioSource(setup.audioSource),
        _markerSound(std::move(setup.markerSound)) {}

  /// The pegs that pass the marker while the wheel turns from one angle to another, in degrees, either way.
  static int PegsBetween(float from, float to);

  /// Where the wheel stands before a turn.
  void Rest(float rotation) { _rotation = rotation; }
  /// Where the wheel has turned to in this frame.
  void Follow(float rotation);

 private:
  void Click(float degreesPerSecond);

  Ref<Animator> _markerAnimator;
  Ref<AudioSource> _audioSource;
  std::shared_ptr<const AudioClip> _markerSound;
  float _rotation = 0;
  double _lastClick = -1;
};

}  // namespace plumopal

#include "meta/wheel/fortune_wheel_marker.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

/// A peg at most this often can be told apart; more would be a rattle.
constexpr double kShortestGap = 0.045;
/// The speed, in degrees a second, at which the clacks are at their quietest and highest. Quieter when fast, so that
/// the first rush of clacks does not drown the slow ones that build the suspense at the end.
constexpr float kFastest = 1800;
constexpr float kQuietest = 0.45f;
constexpr float kHighestPitch = 1.15f;

int PegsUpTo(float rotation) {
  return static_cast<int>(std::floor((rotation - FortuneWheelMarker::kFirstPeg) / FortuneWheelMarker::kPegStep));
}

}  // namespace

int FortuneWheelMarker::PegsBetween(float from, float to) { return std::abs(PegsUpTo(to) - PegsUpTo(from)); }

void FortuneWheelMarker::Follow(float rotation) {
  const int pegs = PegsBetween(_rotation, rotation);
  const float speed = Time::Delta() > 0 ? std::abs(rotation - _rotation) / Time::Delta() : 0;
  _rotation = rotation;
  if (pegs > 0) Click(speed);
}

void FortuneWheelMarker::Click(float degreesPerSecond) {
  if (_lastClick >= 0 && Time::Now() - _lastClick < kShortestGap) return;
  _lastClick = Time::Now();
  const float rush = std::clamp(degreesPerSecond / kFastest, 0.0f, 1.0f);
  _audioSource->SetPitch(1 + (kHighestPitch - 1) * rush);
  _audioSource->PlayOneShot(_markerSound, 1 - (1 - kQuietest) * rush);
  _markerAnimator->SetTrigger("click");
}

}  // namespace plumopal

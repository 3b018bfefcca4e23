/*
 * Lets a touch count as a stroke only when the period has passed and the tool is at least 0.02
 * from the last stroke's place.
 */
#include "pet/rooms/bathroom/scrubbing.h"

#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace plumopal {
namespace {

constexpr float kShortestStroke = 0.02f;

}  // namespace

void Scrubbing::Touch() {
  const Vec3 place = Owner().Position();
  if (!Time::HasReached(_nextStrokeTime)) return;
  if (_lastStrokePlace && glm::distance(place, *_lastStrokePlace) < kShortestStroke) return;
  _nextStrokeTime = Time::Now() + _period;
  _lastStrokePlace = place;
  OnStroke.Raise();
}

}  // namespace plumopal

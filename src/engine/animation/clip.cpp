#include "engine/animation/clip.h"

#include <algorithm>

namespace plumopal {
namespace {

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Back: {
      constexpr float kOvershoot = 1.7f;  // Swings about a tenth past the goal.
      const float left = t - 1;
      return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
    }
  }
  return t;
}

}  // namespace

Vec4 Track::Sample(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Key& last = *(next - 1);
  const float weight = Eased(next->ease, (time - last.time) / (next->time - last.time));
  // A quaternion and its negative are the same rotation; blend towards the nearer.
  const bool isFarSide = channel == Channel::Rotation && glm::dot(last.value, next->value) < 0;
  return glm::mix(last.value, isFarSide ? -next->value : next->value, weight);
}

}  // namespace plumopal

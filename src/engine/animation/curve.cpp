/*
 * Keeps a curve's keys as those of a `Track`, with `at` as their time, and samples that.
 */
#include "engine/animation/curve.h"

namespace plumopal {

Curve::Curve(std::initializer_list<Key> keys) {
  for (const Key& key : keys) _track.keys.push_back({.time = key.at, .value = Vec4(key.value), .ease = key.ease});
}

// `Track::Sample` needs at least one key.
float Curve::Evaluate(float at) const { return _track.keys.empty() ? 0 : _track.Sample(at).x; }

}  // namespace plumopal

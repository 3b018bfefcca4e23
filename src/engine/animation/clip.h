#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace plumopal {

/// What a track drives on its object.
enum class Channel {
  Position,  ///< The local position, in x, y and z.
  Rotation,  ///< The local rotation: a quaternion's x, y, z and w.
  Scale,     ///< The local scale, in x, y and z.
  Number,    ///< The number named by `Track::property`, in x.
};

/// How a track gets from one key to the next.
enum class Ease { Linear, Step, Smooth, In, Out, Back };

struct Key {
  float time = 0;  ///< In seconds.
  Vec4 value;
  Ease ease = Ease::Linear;  ///< Of the way to this key from the one before.
};

struct Track {
  /// The name of the object, at or below the animator's own; empty for the animator's own.
  std::string target;
  Channel channel = Channel::Number;
  /// For `Channel::Number`: a component's property, such as "morph.grin", or one that the animator knows.
  std::string property;
  /// At least one, in order of time.
  std::vector<Key> keys;

  /// Holds the first value before the first key and the last after the last.
  Vec4 Sample(float time) const;
};

struct ClipEvent {
  float time = 0;  ///< In seconds.
  std::string name;
};

struct Clip {
  std::string name;
  float length = 0;  ///< In seconds.
  std::vector<Track> tracks;
};

using Clips = std::vector<std::shared_ptr<const Clip>>;

}  // namespace plumopal

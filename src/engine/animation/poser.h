#pragma once

#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace plumopal {

/// Turns tracks into the pose of the objects below a root, and fades from one set of tracks to the next.
/// It writes only what the present tracks drive, and puts back once what they have let go of.
class Poser {
 public:
  struct BoundTrack {
    const Track* track;
    std::size_t target;
  };
  /// Tracks that play together.
  using Layer = std::vector<BoundTrack>;

  /// Adds the tracks, which must outlive the poser, to the layer. One that drives nothing is reported as missing.
  void Bind(Object& root, const std::vector<Track>& tracks, Layer& layer);

  /// Makes these layers the ones to show, starting from the present pose.
  void Switch(std::span<const Layer> layers, bool keepsPose);
  /// Shows the layers' weighted sum at that time; `fade` runs from 0, the pose at the switch, to 1.
  void Apply(std::span<const Layer> layers, std::span<const float> weights, float time, float fade);

 private:
  struct Target {
    Vec4 Read() const;
    void Write(const Vec4& pose) const;
    /// For a rotation, the form of `pose` that blends the short way with `other`.
    Vec4 Near(const Vec4& pose, const Vec4& other) const;

    Ref<Object> object;
    Channel channel = Channel::Number;
    Ref<Component> component;
    Property property;

    Vec4 rest;
    Vec4 atSwitch;
    Vec4 goal;
    Vec4 shown;
    bool isAway = false;  ///< From its rest, as far as the poser is concerned.
    bool isHeld = false;  ///< Away for as long as the present layers show.
  };

  static std::optional<Target> FindTarget(Object& root, const Track& track);

  std::vector<Target> _targets;
  std::map<std::tuple<std::string, Channel, std::string>, std::size_t> _indices;
};

}  // namespace plumopal

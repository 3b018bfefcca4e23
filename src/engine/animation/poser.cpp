/*
 * Binds tracks to targets, then writes blended values to these. `Bind` comes first and fills the
 * layers, `Switch` sets the goal that each target has without any track, and `Apply` adds the
 * layers' pulls to the goals, fades and writes. A target's `isAway` flag carries over between the
 * calls and decides whether its object is read as a new rest pose or written to.
 */
#include "engine/animation/poser.h"

#include <glm/ext/quaternion_geometric.hpp>

#include "engine/animation/motion.h"
#include "engine/base/missing.h"
#include "engine/scene/object.h"

namespace plumopal {

void Poser::Bind(Object& root, const std::vector<Track>& tracks, Layer& layer) {
  for (const Track& track : tracks) {
    const std::tuple key(track.target, track.channel, track.property);
    // Tracks of the same object, channel and property share a target, also across layers, so that
    // their pulls add up in one place.
    if (!_indices.contains(key)) {
      std::optional<Target> target = FindTarget(root, track);
      if (!target) {
        Missing::Report("animated property", root.Name() + "/" + track.target + ":" + track.property);
        continue;
      }
      // Taken before the push, the size is the new target's index. Layers keep indices because the
      // vector may move its elements as it grows.
      _indices[key] = _targets.size();
      _targets.push_back(*std::move(target));
    }
    layer.push_back({&track, _indices[key]});
  }
}

std::optional<Poser::Target> Poser::FindTarget(Object& root, const Track& track) {
  Object* object = track.target.empty() ? &root : root.TryFind(track.target);
  if (!object) return std::nullopt;
  if (track.channel != Channel::Number) return Target{.object = object, .channel = track.channel};

  // Added before the search, so that the loop below also finds the properties of `Motion`. The
  // first component that knows the name gets the track.
  if (!object->Get<Motion>()) object->Add<Motion>();
  for (const auto& component : object->Components()) {
    if (std::optional<Property> property = component->FindProperty(track.property)) {
      return Target{.object = object, .component = component.get(), .property = *std::move(property)};
    }
  }
  return std::nullopt;
}

void Poser::Switch(std::span<const Layer> layers, bool keepsPose) {
  for (Target& target : _targets) {
    // A target at rest may have been moved by the game, so it is read again. One that is away
    // shows the poser's own value, which must not become its rest.
    if (!target.isAway) target.rest = target.shown = target.Read();
    target.atSwitch = target.shown;
    target.isHeld = keepsPose && target.isAway;
    // A target that no new layer drives stays where it is if the pose is kept, and otherwise fades
    // back to its rest.
    target.goal = target.isHeld ? target.shown : target.rest;
  }
  // Only after the loop above, which still needs to know what was away before the switch.
  for (const Layer& layer : layers) {
    for (const BoundTrack& bound : layer) _targets[bound.target].isAway = _targets[bound.target].isHeld = true;
  }
}

void Poser::Apply(std::span<const Layer> layers, std::span<const float> weights, float time, float fade) {
  // Each layer pulls away from the undriven pose by its weight, so a layer need not drive what another one does.
  for (Target& target : _targets) target.shown = target.goal;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (weights[i] == 0) continue;
    for (const BoundTrack& bound : layers[i]) {
      Target& target = _targets[bound.target];
      const Vec4 pose = target.Near(bound.track->Sample(time), target.goal);
      // With goal 2, poses 4 and 6 and weights of 0.5 each, the result is 2 + 1 + 2 = 5. A lone
      // layer's pose is taken as it is.
      target.shown = layers.size() == 1 ? pose : target.shown + (pose - target.goal) * weights[i];
    }
  }
  for (Target& target : _targets) {
    if (!target.isAway) continue;
    if (fade < 1) target.shown = glm::mix(target.Near(target.atSwitch, target.shown), target.shown, fade);
    target.Write(target.shown);
    // A target that was let go gets its rest value in the write at full fade and is then left to
    // the game.
    target.isAway = target.isHeld || fade < 1;
  }
}

Vec4 Poser::Target::Read() const {
  if (!object) return {};
  switch (channel) {
    case Channel::Position: return {object->LocalPosition(), 0};
    case Channel::Scale: return {object->LocalScale(), 0};
    case Channel::Number: return Vec4(component ? property.get() : 0);
    case Channel::Rotation: break;
  }
  const Quat& rotation = object->LocalRotation();
  return {rotation.x, rotation.y, rotation.z, rotation.w};
}

void Poser::Target::Write(const Vec4& pose) const {
  if (!object) return;
  switch (channel) {
    case Channel::Position: return object->SetLocalPosition(Vec3(pose));
    // Blended quaternions are no longer of unit length. The constructor takes w first, while the
    // poses keep it last.
    case Channel::Rotation: return object->SetLocalRotation(glm::normalize(Quat(pose.w, pose.x, pose.y, pose.z)));
    case Channel::Scale: return object->SetLocalScale(Vec3(pose));
    case Channel::Number:
      if (component) property.set(pose.x);
  }
}

Vec4 Poser::Target::Near(const Vec4& pose, const Vec4& other) const {
  return channel == Channel::Rotation && glm::dot(pose, other) < 0 ? -pose : pose;
}

}  // namespace plumopal

#include <algorithm>

#include "engine/model/gltf_parts.h"

namespace plumopal::gltf {
namespace {

/// The keys of one of the `trackCount` tracks whose values lie interleaved in `values`.
std::vector<Key> MakeKeys(const std::vector<float>& times, const std::vector<Vec4>& values, Ease ease,
                          std::size_t track = 0, std::size_t trackCount = 1) {
  Require(values.size() == times.size() * trackCount, "an animation's times and values differ in number");
  std::vector<Key> keys;
  keys.reserve(times.size());
  for (std::size_t i = 0; i < times.size(); ++i) keys.push_back({times[i], values[i * trackCount + track], ease});
  // Exporters key everything at every frame, and much of it stands still.
  if (std::ranges::all_of(keys, [&](const Key& key) { return key.value == keys.front().value; })) keys.resize(1);
  return keys;
}

std::vector<Vec4> ReadValues(const File& file, int accessor, Channel channel) {
  std::vector<Vec4> values;
  if (channel == Channel::Rotation) {
    for (const Vec4& rotation : file.Read<Vec4>(accessor)) values.push_back(MirroredRotation(rotation));
  } else if (channel == Channel::Number) {
    for (const float weight : file.Numbers(accessor, 1)) values.emplace_back(weight, 0, 0, 0);
  } else {
    for (const Vec3& vector : file.Read<Vec3>(accessor)) {
      values.emplace_back(channel == Channel::Position ? Mirrored(vector) : vector, 0);
    }
  }
  return values;
}

Channel ChannelOf(const std::string& path) {
  if (path == "translation") return Channel::Position;
  if (path == "rotation") return Channel::Rotation;
  if (path == "scale") return Channel::Scale;
  Require(path == "weights", "an animation drives something unknown");
  return Channel::Number;
}

void AddTracks(const File& file, const tinygltf::AnimationSampler& sampler, Channel channel, const Model::Node& node,
               Clip& clip) {
  Require(sampler.interpolation != "CUBICSPLINE", "an animation was exported without sampling");
  const Ease ease = sampler.interpolation == "STEP" ? Ease::Step : Ease::Linear;
  const std::vector<float> times = file.Numbers(sampler.input, 1);
  Require(std::ranges::is_sorted(times), "an animation's keys are out of order");
  clip.length = std::max(clip.length, times.back());

  const std::vector<Vec4> values = ReadValues(file, sampler.output, channel);
  if (channel != Channel::Number) {
    clip.tracks.push_back({.target = node.name, .channel = channel, .keys = MakeKeys(times, values, ease)});
    return;
  }
  Require(node.mesh != nullptr, "an animation morphs a node that has no mesh");
  const std::vector<MorphTarget>& morphs = node.mesh->morphs;
  for (std::size_t i = 0; i < morphs.size(); ++i) {
    clip.tracks.push_back({.target = node.name,
                           .property = "morph." + morphs[i].name,
                           .keys = MakeKeys(times, values, ease, i, morphs.size())});
  }
}

}  // namespace

Clips ReadClips(const File& file, const std::vector<Model::Node>& nodes) {
  Clips clips;
  for (const tinygltf::Animation& animation : file.Document().animations) {
    Clip clip{.name = animation.name};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      AddTracks(file, At(animation.samplers, channel.sampler), ChannelOf(channel.target_path),
                At(nodes, channel.target_node), clip);
    }
    clips.push_back(std::make_shared<Clip>(std::move(clip)));
  }
  return clips;
}

}  // namespace plumopal::gltf

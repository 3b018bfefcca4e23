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
  return keys;
}

/// Nearer a key than this, in each of its numbers, and no one could see the difference: a hundredth of a millimetre,
/// a thousandth of a degree.
constexpr float kUnseen = 1e-5f;

/// What a track that held only `from` and `to` would give at `time`, as `Track::Sample` works it out.
Vec4 Straight(const Key& from, const Key& to, float time, Channel channel) {
  if (to.ease == Ease::Step) return from.value;
  const bool isFarSide = channel == Channel::Rotation && glm::dot(from.value, to.value) < 0;
  return glm::mix(from.value, isFarSide ? -to.value : to.value, (time - from.time) / (to.time - from.time));
}

/// Exporters key everything at every frame, and much of it stands still or moves evenly: this leaves out each key
/// that the keys kept on either side give back, to within `kUnseen`.
std::vector<Key> Thinned(const std::vector<Key>& keys, Channel channel) {
  std::vector<Key> kept{keys.front()};
  std::size_t from = 0;
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
    const Key& to = keys[i + 1];
    bool canGo = true;
    for (std::size_t j = from + 1; canGo && j <= i; ++j) {
      // Where a rotation turns to the far side between two keys, it does not go straight.
      const bool turns = channel == Channel::Rotation && glm::dot(keys[j - 1].value, keys[j].value) < 0;
      const Vec4 miss = glm::abs(Straight(keys[from], to, keys[j].time, channel) - keys[j].value);
      canGo = !turns && glm::all(glm::lessThanEqual(miss, Vec4(kUnseen)));
    }
    if (channel == Channel::Rotation && glm::dot(keys[i].value, to.value) < 0) canGo = false;
    if (!canGo) {
      kept.push_back(keys[i]);
      from = i;
    }
  }
  if (keys.size() > 1) kept.push_back(keys.back());
  if (std::ranges::all_of(kept, [&](const Key& key) { return key.value == kept.front().value; })) kept.resize(1);
  kept.shrink_to_fit();
  return kept;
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
    clip.tracks.push_back(
        {.target = node.name, .channel = channel, .keys = Thinned(MakeKeys(times, values, ease), channel)});
    return;
  }
  Require(node.mesh != nullptr, "an animation morphs a node that has no mesh");
  const std::vector<MorphTarget>& morphs = node.mesh->morphs;
  for (std::size_t i = 0; i < morphs.size(); ++i) {
    clip.tracks.push_back({.target = node.name,
                           .property = "morph." + morphs[i].name,
                           .keys = Thinned(MakeKeys(times, values, ease, i, morphs.size()), Channel::Number)});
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

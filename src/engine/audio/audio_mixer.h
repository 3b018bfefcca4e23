#pragma once

#include <string_view>

/// Named volumes, in decibels. Each applies to the sources that have its name as their mixer group.
namespace plumopal::AudioMixer {

inline constexpr float kSilent = -80;
inline constexpr float kLoudest = 20;

/// The value last set; 0 at first.
float Volume(std::string_view group);
/// Also changes what is already playing. A value beyond `kSilent` or `kLoudest` sounds like that limit.
void SetVolume(std::string_view group, float decibels);
/// The volume as a factor.
float Gain(std::string_view group);

}  // namespace plumopal::AudioMixer

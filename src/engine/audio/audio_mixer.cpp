/*
 * Keeps decibels by group name as they were set, and limits them only when they are turned into a
 * factor.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/base/run_local.h"

namespace plumopal::AudioMixer {
namespace {

// `std::less<>` allows a lookup by `string_view` without building a string.
RunLocal<std::map<std::string, float, std::less<>>> volumes;

}  // namespace

float Volume(std::string_view group) {
  const auto volume = volumes->find(group);
  return volume == volumes->end() ? 0 : volume->second;
}

void SetVolume(std::string_view group, float decibels) { (*volumes)[std::string(group)] = decibels; }

float Gain(std::string_view group) {
  const float decibels = std::min(Volume(group), kLoudest);
  // 20 decibels give 10 and -20 give 0.1.
  return decibels <= kSilent ? 0 : std::pow(10.0f, decibels / 20);
}

}  // namespace plumopal::AudioMixer

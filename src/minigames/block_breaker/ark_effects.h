#pragma once

#include <string_view>

#include "engine/scene/object.h"

// What the pieces put into the scene beside themselves, so that it outlives them.
namespace plumopal::ArkEffects {

Object& Spawn(std::string name, const Template& build, const Vec3& position);
/// A copy that removes itself after that many seconds.
void Show(const Template& effect, const Vec3& position, float seconds);

/// Plays Sounds/BlockBreaker/`name` on top of all other sounds.
void Play(std::string_view name, float volume = 1);
/// One of the takes `name`_1 to `name`_3.
void PlayAny(std::string_view name, float volume = 1);

}  // namespace plumopal::ArkEffects

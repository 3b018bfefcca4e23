#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace plumopal {

class Animator;
class Collider;
class Material;
class Object;
class PlayerController;
class SpeechRepeater;

inline constexpr char kPetModel[] = "Pet/plumo";

struct Pet {
  Object& object;
  Animator& animator;
  PlayerController& controller;
  /// This pet's own copy.
  std::shared_ptr<Material> fur;
  std::vector<Ref<Collider>> tapZones;
};

/// Plumo's own copy of its fur, with the map of where mud gathers, which shows nothing while it is clean. The start
/// screen's Plumo wears one too, so that it shares the rooms' compiled coat. Null when the model has none.
std::shared_ptr<Material> CopyFur(Object& plumo);
/// Plumo as a mere actor, with its tap shapes switched off, in the outfit that the player bought for it.
Object& AddPetModel(Object& parent);
/// Plays the sound that an event of one of its clips names.
void PlayPetBeat(const std::string& beat);

/// Plumo as it lives in every room: with its performances, voice, shadow, dirt and tap zones.
Pet AddPet(Object& anchor);
/// Lets it repeat what the player says, as it does inside the house.
SpeechRepeater& AddTalkBack(const Pet& pet);

}  // namespace plumopal

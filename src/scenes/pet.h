#pragma once

#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace plumopal {

class Animator;
class Collider;
class Material;
class Object;
class PlayerController;

inline constexpr char kPetModel[] = "Pet/plumo";

struct Pet {
  Object& object;
  Animator& animator;
  PlayerController& controller;
  /// This pet's own copy.
  std::shared_ptr<Material> fur;
  std::vector<Ref<Collider>> tapZones;
};

/// Plumo as it lives in every room: with its performances, voice, shadow, dirt and tap zones.
Pet AddPet(Object& anchor);

}  // namespace plumopal

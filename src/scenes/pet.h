#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace plumopal {

class Animator;
class Collider;
class Object;
class PlayerController;

inline constexpr char kPetModel[] = "Pet/plumo";

struct Pet {
  Object& object;
  Animator& animator;
  PlayerController& controller;
  std::vector<Ref<Collider>> tapZones;
};

/// Plumo as it lives in every room: with its performances, voice, shadow and tap zones.
Pet AddPet(Object& anchor);

}  // namespace plumopal

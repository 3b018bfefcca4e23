#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace plumopal {

/// What a particle effect looks like. Times are seconds and angles degrees; lengths grow with its object's scale.
struct ParticleSettings {
  /// Each particle draws its own value from between the two.
  struct Range {
    float min = 0;
    float max = min;
  };

  /// Where particles are born, around the object's origin.
  enum class Shape { Sphere, Disc, Box };

  /// A resource such as "Particles/star"; with none, a soft dot.
  std::string texture;
  bool isAdditive = false;

  /// Whether it plays each time it is enabled.
  bool playsOnEnable = true;
  /// Born together after each `Play`.
  int burst = 0;
  /// Born each second while it plays.
  float rate = 0;
  /// How long it plays; 0 is until `Stop`.
  float duration = 0;
  int maxCount = 300;

  Shape shape = Shape::Sphere;
  /// The shape's size along each axis. A disc lies in x and z.
  Vec3 shapeSize;
  /// In the object's space.
  Vec3 direction = kUp;
  /// How far from `direction` a particle may set off; 180 is every way.
  float spread = 180;
  /// Whether particles move with the object after their birth.
  bool isLocal = false;

  Range life{1};
  Range speed{1};
  /// The pull down the world's y axis, in units a second squared. Negative floats up.
  float gravity = 0;
  /// The rate at which speed is lost, a second.
  float drag = 0;
  Range angle;
  Range spin;
  Range size{0.2f};
  /// Each particle takes one of them.
  std::vector<Color> colors{kWhite};

  // Factors at even steps from birth to death. Like `colors`, they may not be empty.
  std::vector<float> sizeOverLife{1};
  std::vector<Color> colorOverLife{kWhite, kWhite, kWhite, kWhite.WithAlpha(0)};
};

}  // namespace plumopal

/*
 * Describes the farm's particle effects and attaches them through AddEffect, which makes a named
 * child and gives it a ParticleSystem. They are held back in two ways. Four have playsOnEnable off
 * and return a component, through which the caller starts them. The pouring water and the glow
 * return nothing: their child is left inactive, and the caller finds it by name and switches it
 * on.
 */
#include "scenes/farm/effects.h"

#include "engine/render/particle_system.h"
#include "farm/beds/leafs_particle_script.h"
#include "scenes/kit/style.h"

namespace plumopal {
namespace {

using Shape = ParticleSettings::Shape;

constexpr Color kWater = Color::Hex(0x6CC6FA);
constexpr Color kSpray = Color::Hex(0xC4ECFF);

// The place is in the parent's own space, so the effect moves and turns with whatever it is
// attached to.
ParticleSystem& AddEffect(Object& parent, std::string name, const Vec3& place, ParticleSettings settings) {
  Object& effect = parent.AddChild(std::move(name));
  effect.SetLocalPosition(place);
  return effect.Add<ParticleSystem>(std::move(settings));
}

}  // namespace

// Twelve leaves fly at once and eight a second follow; the drag soon slows them, so that they
// flutter down and do not drop like the soil. The script is added to the effect's own object,
// beside the system.
LeafsParticleScript& AddLeafBurst(Object& parent, const Vec3& place) {
  ParticleSystem& leaves = AddEffect(parent, "leafEffect", place,
                                     {.texture = "Particles/leaf",
                                      .playsOnEnable = false,
                                      .burst = 12,
                                      .rate = 8,
                                      .spread = 50,
                                      .life = {0.7f, 1.1f},
                                      .speed = {1.4f, 2.8f},
                                      .gravity = 3.5f,
                                      .drag = 1.6f,
                                      .angle = {0, 360},
                                      .spin = {-320, 320},
                                      .size = {0.13f, 0.22f},
                                      .colors = {kWhite, Color::Hex(0xFFF0A0)}});
  return leaves.Owner().Add<LeafsParticleScript>();
}

ParticleSystem& AddSoilPuff(Object& bed) {
  return AddEffect(bed, "soilPuff", kUp * 0.05f,
                   {.texture = "Particles/crumb",
                    .playsOnEnable = false,
                    .burst = 16,
                    .spread = 50,
                    .life = {0.4f, 0.6f},
                    .speed = {1.2f, 2.2f},
                    .gravity = 7,
                    .spin = {-200, 200},
                    .size = {0.06f, 0.12f},
                    .colors = {Color::Hex(0x9A6040), Color::Hex(0xC48A5C)}});
}

// At 36 a second for 0.9 seconds, about 32 sparkles rise from a flat disc over the bed, and the
// last are gone some 2 seconds after the start. Their size begins and ends at 0, so none pops in
// or out.
ParticleSystem& AddPotionSparkles(Object& bed) {
  return AddEffect(bed, "potionSparkles", kUp * 0.1f,
                   {.texture = "Particles/sparkle",
                    .playsOnEnable = false,
                    .rate = 36,
                    .duration = 0.9f,
                    .shape = Shape::Disc,
                    .shapeSize = {0.8f, 0, 0.8f},
                    .spread = 8,
                    .life = {0.7f, 1.1f},
                    .speed = {0.6f, 1.1f},
                    .size = {0.12f, 0.24f},
                    .colors = {Color::Hex(0x8DF2DA), Color::Hex(0xE3B5FF), kWhite},
                    .sizeOverLife = {0, 1, 0.8f, 0}});
}

ParticleSystem& AddSprinkle(Object& rotor) {
  return AddEffect(rotor, "particles", kUp * 0.06f,
                   {.texture = "Particles/drop",
                    .playsOnEnable = false,
                    .rate = 70,
                    .spread = 55,
                    .life = {0.5f, 0.65f},
                    .speed = {1, 1.5f},
                    .gravity = 5.5f,
                    .size = {0.05f, 0.08f},
                    .colors = {kWater, kSpray}});
}

// The direction is in the spout's own axes, so the stream follows the can as it tilts. The deeper
// blue is listed twice against one pale spray, where the sprinkler has one of each.
void AddPouringWater(Object& spout) {
  AddEffect(spout, "water", Vec3(0),
            {.texture = "Particles/drop",
             .rate = 130,
             .shapeSize = Vec3(0.1f),
             .direction = {-1, 0.5f, 0},
             .spread = 26,
             .life = {0.38f, 0.48f},
             .speed = {0.3f, 0.8f},
             .gravity = 6,
             .size = {0.06f, 0.11f},
             .colors = {kWater, kWater, kSpray}})
      .Owner()
      .SetActive(false);
}

// Ten stars appear as soon as the child is switched on, so the glow does not have to build up;
// then 18 a second keep about 14 alive. The child must stay inactive here, or every new plant
// would glow.
void AddGlow(Object& plant) {
  AddEffect(plant, "glow", kUp * 0.4f,
            {.texture = "Particles/star",
             .burst = 10,
             .rate = 18,
             .shapeSize = Vec3(0.7f),
             .life = {0.6f, 1},
             .speed = {0.2f, 0.7f},
             .spin = {-120, 120},
             .size = {0.1f, 0.22f},
             .colors = {Palette::kButter, kWhite},
             .sizeOverLife = {0, 1, 0.8f, 0}})
      .Owner()
      .SetActive(false);
}

}  // namespace plumopal

/*
 * Makes the foam, bubbles, glitter and water that the sponge, the toothbrush and the tub share.
 * Two kinds of thing come out of it: flat pictures on a quad, used for dollops and bubble sources,
 * and particle systems, which all pass through AddEffect and stay still until the caller plays
 * them. Sizes are in the parent's units, so a scaled parent scales its pictures too.
 */
#include "scenes/bathroom/suds.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "pet/rooms/bathroom/bubble.h"
#include "scenes/room_parts.h"

namespace plumopal {
namespace {

using Shape = ParticleSettings::Shape;

// Shared by the spray and the splashes, which are started together and so also stop emitting
// together.
constexpr float kShowerSeconds = 2.4f;

/// An upright picture, turned to the bathroom's camera.
Object& AddPicture(Object& parent, const char* name, std::string_view path, float size, Color color) {
  Object& picture = parent.AddChild(name);
  picture.SetLocalRotation(FromEuler({0, 180, 0}));
  picture.SetLocalScale(Vec3(size));
  const auto material = std::make_shared<Material>(
      Material::Setup{.shader = "unlit", .color = color, .blend = gl::Blend::Alpha, .isDoubleSided = true});
  material->SetTexture(Material::kBaseMap, Resources::Load<Texture>(path));
  picture.Add<MeshRenderer>({std::make_shared<Mesh>(Mesh::Quad()), {material}});
  return picture;
}

// Overrides playsOnEnable whatever the settings say, so adding an effect or reactivating its
// parent does not set it off.
ParticleSystem& AddEffect(Object& parent, const char* name, const Vec3& place, ParticleSettings settings) {
  Object& effect = parent.AddChild(name);
  effect.SetLocalPosition(place);
  settings.playsOnEnable = false;
  return effect.Add<ParticleSystem>(std::move(settings));
}

}  // namespace

// The picture moves forward by half its width: a dollop of size 6 sits 3 units out.
void BuildDollop(Object& dollop, float size, Color color) {
  Object& picture = AddPicture(dollop, "picture", "Particles/foam", size, color);
  // Clear of the skin, which would cut into it.
  picture.SetLocalPosition(kForward * (size / 2));
  // Replaces the rotation from AddPicture, so the half turn towards the camera has to be repeated.
  // The random roll keeps neighbouring dollops from looking alike.
  picture.SetLocalRotation(FromEuler({0, 180, Random::Shared().Range(-50.0f, 50.0f)}));
  AnimateProp(picture, "foam");
}

void AddBubbleSource(Object& parent, float size) {
  AddPicture(parent, "bubbleSource", "Particles/bubble", size, kWhite).Add<Bubble>();
}

// With a size of 0.17 the bubbles measure about 0.06 to 0.17. The negative gravity carries them
// upwards while the drag slows the first flick.
ParticleSystem& AddFroth(Object& tool, float size) {
  return AddEffect(tool, "froth", {},
                   {.texture = "Particles/bubble",
                    .burst = 3,
                    .shapeSize = Vec3(size),
                    .life = {0.9f, 2},
                    .speed = {0.5f, 1.2f},
                    .gravity = -0.9f,
                    .drag = 2,
                    .size = {size * 0.35f, size},
                    .sizeOverLife = {0.4f, 1, 1, 1, 1, 1, 1.2f}});
}

// Half of the count bursts at once and the other half follows over one second: 26 gives 13
// sparkles straight away and then 13 more. For an odd count the burst rounds down, so 7 starts
// with 3.
ParticleSystem& AddShine(Object& parent, const Vec3& center, const Vec3& size, int count) {
  return AddEffect(parent, "shine", center,
                   {.texture = "Particles/sparkle",
                    .burst = count / 2,
                    .rate = static_cast<float>(count) / 2,
                    .duration = 1,
                    .shape = Shape::Box,
                    .shapeSize = size,
                    .life = {0.6f, 1},
                    .speed = {0.05f, 0.25f},
                    .spin = {-90, 90},
                    .size = {0.16f, 0.36f},
                    .colors = {kWhite, Color::Hex(0xFFE27A), Color::Hex(0xC8FFF0)},
                    .sizeOverLife = {0, 1, 0.8f, 0}});
}

// At 220 drops a second for 2.4 seconds, one shower lets out about 528 drops, of which some 115
// are in the air at a time.
ParticleSystem& AddSpray(Object& shower) {
  return AddEffect(shower, "spray", {0, -0.03f, 0.1f},
                   {.texture = "Particles/drop",
                    .rate = 220,
                    .duration = kShowerSeconds,
                    .shape = Shape::Disc,
                    .shapeSize = {0.5f, 0, 0.2f},
                    .direction = Normalized({0, -1, 0.24f}),
                    .spread = 34,
                    .life = {0.48f, 0.56f},
                    .speed = {1.8f, 2.6f},
                    .gravity = 6,
                    .size = {0.05f, 0.1f}});
}

// Much sparser than the spray, with about 53 puffs in a shower. They have no gravity and strong
// drag, so they linger near the feet, and they shrink to nothing at the end of their life.
ParticleSystem& AddSplashes(Object& pet) {
  return AddEffect(pet, "splashes", {0, 0.05f, 0.35f},
                   {.texture = "Particles/foam",
                    .rate = 22,
                    .duration = kShowerSeconds,
                    .shape = Shape::Disc,
                    .shapeSize = {1.3f, 0, 0.6f},
                    .spread = 70,
                    .life = {0.5f, 0.9f},
                    .speed = {0.3f, 0.7f},
                    .drag = 2,
                    .angle = {-50, 50},
                    .size = {0.14f, 0.28f},
                    .sizeOverLife = {0.2f, 1, 0.9f, 0}});
}

}  // namespace plumopal

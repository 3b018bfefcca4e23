/*
 * Builds the machine that turns two seedlings into one: a glass globe with sparkles, two seats
 * that circle in it, a lift in each pot and a canvas that blocks presses. One animator on the room
 * keeps the time. Its events "suck", "swirl" and "flash" start the sounds, and two of them the
 * particles, so the clip has to raise these exact names.
 */
#include "scenes/greenhouse/machine.h"

#include "engine/animation/animator.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "core/audio/sound_manager.h"
#include "farm/greenhouse/crossing_show.h"
#include "scenes/kit/style.h"

namespace plumopal {
namespace {

/// From the stage in the globe up to its middle, in metres.
constexpr float kGlobeHeight = 0.42f;
// From the globe's middle to each seat.
constexpr float kOrbit = 0.42f;

std::vector<Color> MagicColors() { return {Color::Hex(0xFFF27A), Color::Hex(0xFF9CC8), Color::Hex(0x8DF2DA), kWhite}; }

// Twinkles start by themselves, unlike the other three effects, which wait for an event. At 5 a
// second and 1.6 s of life on average, about 8 are alive at once.
ParticleSettings Twinkles() {
  return {.texture = "Particles/sparkle",
          .rate = 5,
          .shapeSize = {0.8f, 0.7f, 0.1f},
          .life = {1.2f, 2},
          .speed = {0.02f, 0.06f},
          .size = {0.08f, 0.17f},
          .colors = MagicColors(),
          .sizeOverLife = {0, 1, 0.6f, 1, 0}};
}

/// Rises from a pot into the horn above it.
ParticleSettings Updraught() {
  // Gives 60 * 0.8 = 48 sparkles. They start slowly, and the negative gravity speeds them upwards.
  return {.texture = "Particles/sparkle",
          .playsOnEnable = false,
          .rate = 60,
          .duration = 0.8f,
          .shape = ParticleSettings::Shape::Disc,
          .shapeSize = {0.55f, 0, 0.55f},
          .spread = 0,
          .life = {0.55f},
          .speed = {0.4f, 0.9f},
          .gravity = -5,
          .size = {0.14f, 0.28f},
          .colors = MagicColors()};
}

ParticleSettings Starburst() {
  return {.texture = "Particles/star",
          .playsOnEnable = false,
          .burst = 70,
          .life = {0.9f, 1.5f},
          .speed = {2, 5.5f},
          .gravity = 1.5f,
          .drag = 2,
          .spin = {-240, 240},
          .size = {0.12f, 0.3f},
          .colors = MagicColors()};
}

/// The light that the two seedlings become.
ParticleSettings Spark() {
  // With no speed the glow stays in the middle, while the starburst flies out of it.
  return {.isAdditive = true,
          .playsOnEnable = false,
          .burst = 3,
          .rate = 8,
          .life = {0.7f},
          .speed = {0},
          .size = {0.6f, 0.9f},
          .colors = {Color::Hex(0xFFD05C)},
          .sizeOverLife = {0.4f, 1, 0.7f}};
}

// Each effect gets a child of its own, so one place can carry several, as the globe does for
// "flash".
void PlayOn(Animator& animator, std::string event, Object& place, ParticleSettings effect) {
  ParticleSystem& particles = place.AddChild("particles").Add<ParticleSystem>(std::move(effect));
  animator.OnEvent(particles, std::move(event), [&particles] { particles.Play(); });
}

}  // namespace

CrossingShow& AddCrossingMachine(Object& room) {
  room.Add<Lighting>();
  Object& globe = room.Find("hybridAnchor").AddChild("heart");
  globe.SetLocalPosition({0, kGlobeHeight, 0});
  globe.Add<ParticleSystem>(Twinkles());
  Object& whirl = globe.AddChild("whirl");

  // Keeps the pointer from the room and the display once the show has begun.
  Canvas& hush = AddCanvas(room, "hush", SortOrder::kWindows);
  AddBlocker(hush, "blocker");
  // Off from the start, as an active blocker would keep the player from the beds.
  hush.Owner().SetActive(false);

  CrossingShow::Setup show{.animator = Animate(room, "Animators/Farm/crossing_machine")};
  const std::vector<Object*> pots = room.FindAll("gardenBeds");
  for (std::size_t i = 0; i < show.rides.size(); ++i) {
    Object& seat = whirl.AddChild("seat");
    seat.SetLocalRotation(FromEuler({0, 0, i == 0 ? 90 : -90}));
    // The seat's own up points at the middle. For seat 0 a turn of 90 makes up (-1, 0, 0), and
    // times -0.42 that is (0.42, 0, 0); seat 1 mirrors it. The seedlings so face each other, tops
    // inwards, and turning the parent carries both round.
    seat.SetLocalPosition(seat.LocalRotation() * kUp * -kOrbit);
    // `at` checks the index, so the plain `[i]` on the next line is within range.
    show.rides[i] = {pots.at(i)->AddChild("lift" + std::to_string(i)), seat};
    PlayOn(*show.animator, "suck", *pots[i], Updraught());
  }
  PlayOn(*show.animator, "flash", globe, Starburst());
  PlayOn(*show.animator, "flash", globe, Spark());
  for (const std::string sound : {"suck", "swirl", "flash"}) {
    // The name is captured by value because the loop variable is gone when the event comes. "suck"
    // sounds once, though its particles rise from both pots.
    show.animator->OnEvent(room, sound, [sound] { SoundManager::PlaySfxSecondary("Sounds/Ui/" + sound); });
  }
  return room.Add<CrossingShow>(show);
}

}  // namespace plumopal

/*
 * Holds the looks of the block breaker's particles as plain settings, which other code turns into
 * particle systems. The trail and the flames emit steadily, while the rest are single bursts made
 * by one helper that fixes the spread, drag and spin and leaves texture, count, size, speed and
 * colours to the caller.
 */
#include "scenes/minigames/block_breaker/particles.h"

#include "scenes/kit/style.h"

namespace plumopal::BreakerParticles {
namespace {

using Range = ParticleSettings::Range;

std::vector<Color> FireColors() { return {Color::Hex(0xFF9F45), Color::Hex(0xF2555A), Palette::kButter}; }

std::vector<Color> ToyColors() {
  return {Palette::kButter, Color::Hex(0xFF86A6), Color::Hex(0x8DF2DA), Color::Hex(0x8FD3F7), Palette::kCream};
}

/// Thrown towards the camera and outwards, so that the pieces hide none of it.
ParticleSettings Burst(const char* texture, int count, Range size, float speed, std::vector<Color> colors) {
  // `speed` is the upper limit and half of it the lower, so 5 gives pieces between 2.5 and 5. Each
  // piece swells briefly and then shrinks.
  return {.texture = texture,
          .burst = count,
          .spread = 88,
          .life = {0.45f, 0.75f},
          .speed = {speed / 2, speed},
          .drag = 3.5f,
          .angle = {0, 360},
          .spin = {-300, 300},
          .size = size,
          .colors = std::move(colors),
          .sizeOverLife = {0.7f, 1, 0.9f, 0.3f}};
}

}  // namespace

// With no speed of their own, the dots stay where they are emitted and the moving ball draws the
// streak. About 60 * 0.28, or 17, are alive at once, so a longer life also means more particles.
ParticleSettings Trail() {
  return {.rate = 60,
          .life = {0.28f},
          .speed = {0},
          .size = {0.4f},
          .colors = {Color::Hex(0x8DF2DA, 0.6f)},
          .sizeOverLife = {1, 0.3f},
          .colorOverLife = {kWhite, kWhite.WithAlpha(0)}};
}

// Random angles and lifetimes keep the puffs from looking alike; between 15 and 24 are alive at a
// time.
ParticleSettings Flames() {
  return {.texture = "Particles/puff",
          .rate = 60,
          .life = {0.25f, 0.4f},
          .speed = {0.2f, 0.7f},
          .angle = {0, 360},
          .size = {0.4f, 0.6f},
          .colors = FireColors(),
          .sizeOverLife = {1, 0.2f}};
}

ParticleSettings Splinters() { return Burst("Particles/confetti", 12, {0.2f, 0.36f}, 5, ToyColors()); }
ParticleSettings Sparkles() {
  return Burst("Particles/star", 9, {0.22f, 0.4f}, 4.5f, {Palette::kButter, Palette::kCream});
}
ParticleSettings Blast() { return Burst("Particles/puff", 7, {0.5f, 0.8f}, 3, FireColors()); }
ParticleSettings MuzzleFlash() { return Burst("Particles/sparkle", 4, {0.25f, 0.4f}, 2.5f, FireColors()); }
ParticleSettings Smoke() { return Burst("Particles/puff", 4, {0.2f, 0.36f}, 1.5f, {Palette::kCream}); }

ParticleSettings Confetti() {
  ParticleSettings confetti = Burst("Particles/confetti", 90, {0.2f, 0.4f}, 13, ToyColors());
  // This system is created along with the scene, so without this line it would go off at the start
  // instead of at a cleared level.
  confetti.playsOnEnable = false;
  confetti.life = {1, 1.8f};
  return confetti;
}

}  // namespace plumopal::BreakerParticles

/*
 * Owns a headless device and the engine on top of it, and steps both together. Each frame advances
 * the device's clock before the engine runs, so game time depends on the frame count and not on
 * real time.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/scene/world.h"

namespace plumopal::test {
namespace {

constexpr double kFrameRate = 60;
// A fixed seed gives every run the same starting point for chance.
constexpr std::uint64_t kSeed = 1;

}  // namespace

EngineTest::EngineTest() { Restart(); }

EngineTest::~EngineTest() = default;

void EngineTest::Restart() {
  // The engine was built on the present device, so it has to go before that device is replaced.
  Quit();
  device = std::make_unique<platform::HeadlessPlatform>(options);
  engine = std::make_unique<Engine>(device->Get(), kSeed);
}

void EngineTest::Quit() { engine.reset(); }

const TempFolder& EngineTest::UseOwnAssets() {
  ownAssets = std::make_unique<TempFolder>();
  options.assetFolder = ownAssets->Path();
  Restart();
  return *ownAssets;
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) {
    device->clock.Advance(1 / kFrameRate);
    engine->RunFrame();
  }
}

// Rounds to whole frames: 0.5 s is 30 frames, and 0.01 s is 1.
void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * kFrameRate))); }

void EngineTest::Pointer(platform::PointerPhase phase, Vec2 point) {
  device->window.Push(platform::PointerEvent{.phase = phase, .x = point.x, .y = point.y});
}

Object& EngineTest::Scene() { return World::Current().Scene(); }

}  // namespace plumopal::test

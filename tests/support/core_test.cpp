/*
 * Builds the game's core objects in an empty scene and drives them through loading, restarts and
 * focus changes. StartCore waits for the needs to load, so saves and preferences must be in place
 * before it. Time away is simulated by moving the device's clock or the next run's start time.
 */
#include "support/core_test.h"

#include "engine/system/prefs.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"
#include "meta/tutorial/main_tutorial.h"
#include "pet/needs/need_prefs.h"
#include "pet/needs/needs_manager.h"
#include "scenes/start/start_up.h"

namespace plumopal::test {
namespace {

// At 1/60 s a frame, this is 10 s of game time.
constexpr int kMostFrames = 600;
constexpr double kMostSecondsPerRequest = 10;

}  // namespace

void CoreTest::StartCore() {
  Restart();
  Scene().AddChild("SoundManager").Add<SoundManager>();
  Scene().AddChild("PlumoSceneManager", BuildSceneLoader);
  Scene().AddChild("GameModel").Add<GameModel>();
  Scene().AddChild("GameManager").Add<GameManager>();
  Scene().AddChild("NeedsManager").Add<NeedsManager>();
  ASSERT_TRUE(RunUntil(NeedsManager::IsLoad));
}

void CoreTest::StartCoreAgain(double secondsLater) {
  // Read the old clock now: StartCore replaces the device it belongs to.
  options.start = device->clock.Now().AddSeconds(secondsLater);
  StartCore();
}

void CoreTest::SkipTutorial() { Prefs().SetInt("MainTutorial", static_cast<int>(EMainTutorial::DONE)); }

void CoreTest::PresetNeed(ENeedType type, float level) { NeedPrefs::SaveLevel(type, level); }

void CoreTest::GoToBackground() {
  device->window.Push(platform::FocusEvent{false});
  engine->RunFrame();
}

void CoreTest::ComeBack(double secondsLater) {
  // The clock moves before focus returns, so the frame that handles the event already sees the
  // whole time away.
  device->clock.Advance(secondsLater);
  device->window.Push(platform::FocusEvent{true});
  engine->RunFrame();
}

// The condition is tested before each frame and once more after the last, so success on the final
// frame counts.
bool CoreTest::RunUntil(const std::function<bool()>& condition) {
  for (int frame = 0; frame < kMostFrames && !condition(); ++frame) {
    device->http.Drain(kMostSecondsPerRequest);
    RunFrames();
  }
  return condition();
}

}  // namespace plumopal::test

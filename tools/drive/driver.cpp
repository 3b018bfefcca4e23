/*
 * Plays the game by pushing input events into a headless platform and running the engine in fixed
 * steps of game time. Waiting, pressing and gliding all come down to RunFrame, which first holds
 * back for work done in real time and then steps the clock and the engine. Scenes and sounds are
 * gathered along the way until somebody takes them. Time limits count frames of game time, not
 * seconds on the wall clock.
 */
#include "drive/driver.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/system/application.h"
#include "engine/time/worker.h"
#include "engine/video/video_player.h"
#include "scenes/game.h"
#include "drive/game_state.h"
#include "drive/targets.h"

namespace plumopal::drive {
namespace {

using platform::PointerPhase;

/// Long enough for a physics step to see a press or a release as well.
constexpr double kTouchSeconds = 2 * Driver::kFrameSeconds;

// Rounds, so that 0.5 s is 30 frames even if the division falls just short. Less than half a
// frame, such as 0.008 s, gives none.
std::int64_t FramesIn(double seconds) { return std::llround(seconds / Driver::kFrameSeconds); }

}  // namespace

// The inverted seed gives the script another sequence than the game, yet one that the same seed
// repeats. The listener is in place before the game starts, so the first sounds count too. As the
// last member it is destroyed before the list it writes to.
Driver::Driver(const platform::HeadlessOptions& options, std::uint64_t seed)
    : _device(options),
      _engine(_device.Get(), seed),
      _chance(~seed),
      _ear(Audio::ClipStarted().Subscribe([this](const AudioClip& clip) { _sounds.push_back(clip.Name()); })) {
  StartGame();
  RunFrame();
}

void Driver::KeepToRealTime() {
  if (_device.http.RequestsUnderWay() > 0 || AreWorkersBusy() || VideoPlayer::IsAnyUnderWay()) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
  }
}

void Driver::Step() {
  if (Application::WantsToQuit()) throw DriverError("the game has quit");
  // The clock moves first, so the frame that follows already sees the new time.
  _device.clock.Advance(kFrameSeconds);
  _engine.RunFrame();
  _device.ads.Drain();
  _visitedScenes.insert(Scenes::ActiveName());
}

void Driver::Wait(double seconds) {
  for (std::int64_t left = FramesIn(seconds); left > 0; --left) RunFrame();
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  // The condition is tested once more than frames are run: 0.05 s allows 3 frames and 4 tests. If
  // it holds at the outset, no frame runs.
  for (std::int64_t left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) {
      throw DriverError(fmt::format("waited {} s for {}; the scene is \"{}\"", seconds, what, Scenes::ActiveName()));
    }
    RunFrame();
  }
}

void Driver::WaitForScene(std::string_view scene, double seconds) {
  WaitUntil([scene] { return Scenes::ActiveName() == scene && !IsSceneChanging(); }, fmt::format("\"{}\"", scene),
            seconds);
}

void Driver::Open(const std::string& scene) {
  // An unknown name fails at once instead of after the wait.
  if (!Scenes::IsDefined(scene)) throw DriverError(fmt::format("there is no scene \"{}\"", scene));
  WaitUntil(CanAskForScene, "the start-up");
  AskForScene(scene);
  WaitForScene(scene);
}

void Driver::Tap(std::string_view target) {
  Press(target);
  Release();
}

void Driver::Drag(std::string_view from, std::string_view to, double seconds) {
  // Looked up before the press, which may change what is on the screen.
  const Vec2 goal = Locate(to);
  Press(from);
  Glide(goal, seconds);
  Release();
}

void Driver::Press(std::string_view target) {
  SendPointer(PointerPhase::Down, Locate(target));
  Wait(kTouchSeconds);
}

void Driver::Move(std::string_view target, double seconds) { Glide(Locate(target), seconds); }

void Driver::Release() {
  SendPointer(PointerPhase::Up, _pointer);
  Wait(kTouchSeconds);
}

void Driver::Key(const std::string& name) {
  // Down and up each get a frame of their own, so the game sees the key held.
  for (const bool down : {true, false}) {
    _device.window.Push(platform::KeyEvent{name, down});
    RunFrame();
  }
}

bool Driver::Link(const std::string& url) {
  const bool isTaken = _device.links.Open(url);
  RunFrame();
  return isTaken;
}

void Driver::Background() {
  _device.window.Push(platform::FocusEvent{false});
  // Runs the engine directly and not through Step: the clock stands still, and no scene is
  // recorded.
  _engine.RunFrame();
}

void Driver::Foreground(double seconds) {
  // The time passes before the focus returns, so the game meets the whole absence in a single
  // frame.
  _device.clock.Advance(seconds);
  _device.window.Push(platform::FocusEvent{true});
  _engine.RunFrame();
}

void Driver::Shot(const std::string& file) {
  Rendering::DrawFrame();
  std::ofstream out(file, std::ios::binary);
  out << Rendering::ReadFrame().EncodePng();
  // Closing flushes, so the test below also catches an error in the last bytes written.
  out.close();
  if (!out) throw DriverError("cannot write " + file);
}

std::set<std::string> Driver::TakeVisitedScenes() { return std::exchange(_visitedScenes, {Scenes::ActiveName()}); }

std::vector<std::string> Driver::TakeSounds() { return std::exchange(_sounds, {}); }

void Driver::SendPointer(PointerPhase phase, Vec2 point) {
  // Remembered so that Release lifts the finger where it last was and Glide starts from there.
  _pointer = point;
  _device.window.Push(platform::PointerEvent{.phase = phase, .x = point.x, .y = point.y});
}

void Driver::Glide(Vec2 goal, double seconds) {
  const Vec2 start = _pointer;
  // At least one step, so that 0 seconds still reaches the goal. Over 0.5 s the fractions run from
  // 1/30 to 30/30, which ends on the goal itself.
  const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
  for (std::int64_t frame = 1; frame <= frames; ++frame) {
    SendPointer(PointerPhase::Move, Lerp(start, goal, static_cast<float>(frame) / static_cast<float>(frames)));
    RunFrame();
  }
}

}  // namespace plumopal::drive

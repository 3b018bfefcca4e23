#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/loop/engine.h"
#include "engine/reactive/subscription.h"

namespace plumopal::drive {

/// A step that cannot be carried out. The run goes on.
struct DriverError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One run of the whole game with no window, played by a script through the same input path as a finger.
/// Destroying it quits as the player would. A `target` is what `Locate` understands.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  /// Starts the game and runs its first frame.
  Driver(const platform::HeadlessOptions& options, std::uint64_t seed);

  /// As fast as the processor allows, but in real time while a request, a worker task or a video is under way.
  void RunFrame() {
    KeepToRealTime();
    Step();
  }
  /// The two halves of a frame: waiting out a frame of the wall clock while something runs in real time, and the
  /// game's frame itself, which a benchmark times alone.
  void KeepToRealTime();
  void Step();
  void Wait(double seconds);
  /// Runs frames until the condition holds; fails with `what` after that many seconds.
  void WaitUntil(const std::function<bool()>& condition, std::string_view what, double seconds = 60);
  /// Until the scene is active and uncovered.
  void WaitForScene(std::string_view scene, double seconds = 60);
  void Open(const std::string& scene);

  void Tap(std::string_view target);
  void Drag(std::string_view from, std::string_view to, double seconds = 0.5);
  void Press(std::string_view target);
  void Move(std::string_view target, double seconds = 0.5);
  void Release();
  void Key(const std::string& name);
  /// As the system would open it, then runs a frame. False when the platform refuses it as no plumopal: link.
  bool Link(const std::string& url);

  void Background();
  /// Returns after that many seconds on the wall clock.
  void Foreground(double seconds = 0);

  /// Draws the present frame into a PNG file.
  void Shot(const std::string& file);

  platform::HeadlessPlatform& Device() { return _device; }
  /// The script's own source of chance, which leaves the game's alone.
  Random& Chance() { return _chance; }
  /// The scenes that have been active since this was last called.
  std::set<std::string> TakeVisitedScenes();
  /// The resource paths of the clips that have started since this was last called, in order, heard or not.
  std::vector<std::string> TakeSounds();

 private:
  void SendPointer(platform::PointerPhase phase, Vec2 point);
  void Glide(Vec2 goal, double seconds);

  platform::HeadlessPlatform _device;
  Engine _engine;
  Random _chance;
  Vec2 _pointer;
  std::set<std::string> _visitedScenes;
  std::vector<std::string> _sounds;
  Subscription _ear;
};

}  // namespace plumopal::drive

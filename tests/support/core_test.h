#pragma once

#include <functional>

#include "core/model/enums.h"
#include "support/engine_test.h"

namespace plumopal::test {

/// An engine with the configuration, the managers and the scene loader, but no room.
/// Put saves into `dataFolder`, values into `Prefs()` and a back-end into `options`, then call `StartCore`.
class CoreTest : public EngineTest {
 protected:
  /// Begins a fresh run, and runs frames until the needs are loaded.
  void StartCore();
  /// Quits, lets the time pass and starts again.
  void StartCoreAgain(double secondsLater = 0);

  // For before `StartCore`.
  static void SkipTutorial();
  static void PresetNeed(ENeedType type, float level);

  void GoToBackground();
  void ComeBack(double secondsLater);
  /// Runs frames, leaving requests the time to arrive. False when the condition never came true.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition);
};

}  // namespace plumopal::test

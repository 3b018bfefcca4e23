#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <thread>
#include <utility>

#include <CLI/CLI.hpp>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/desktop/desktop_platform.h"
#include "platform/desktop/sound_libraries.h"
#include "engine/audio/audio.h"
#include "engine/loop/engine.h"
#include "engine/render/rendering.h"
#include "engine/system/application.h"
#include "scenes/game.h"
#include "app/options.h"

namespace plumopal {
namespace {

/// Holds the game to its target frame rate where vertical sync does not.
class FramePacer {
 public:
  explicit FramePacer(const platform::Clock& clock) : _clock(clock) {}

  void WaitForNextFrame() {
    const double now = _clock.Seconds();
    _due = std::max(_due + kHeadStart / Application::TargetFrameRate(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(_due - now));
  }

 private:
  /// A little early, so that a display of about the target rate sets the beat and no refresh is missed.
  static constexpr double kHeadStart = 0.99;

  const platform::Clock& _clock;
  double _due = 0;
};

/// Large blocks get their own mappings, which go back to the system when freed. Left to itself, the allocator raises
/// that threshold after each large free (the loaders' file bytes, the decoded pictures), and later large blocks then
/// stay in the heap for good.
void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void Play(const Options& options) {
  KeepLargeBlocksMapped();
  // Before any window: a second start on the same data folder hands its link to the game that plays there, and ends.
  std::optional<platform::FolderClaim> claim =
      platform::ClaimOrHandOver(platform::PrepareDataFolder(options.dataFolder), options.launchLink);
  if (!claim) return;
  platform::QuietenSoundLibraries();
  platform::PassOverJackServer();
  platform::DesktopPlatform desktop({.dataFolder = options.dataFolder,
                                     .size = options.size,
                                     .language = options.language,
                                     .launchLink = options.launchLink,
                                     .backend = options.backend,
                                     .development = options.development},
                                    std::move(*claim));
  const platform::Services services = desktop.Get();
  // All 64 bits, since an installation's identifier is drawn from this seed.
  std::random_device entropy;
  Engine engine(services, std::uniform_int_distribution<std::uint64_t>()(entropy));
  StartGame();

  Rendering::HurryNextFrame();
  FramePacer pacer(services.clock);
  bool hasSound = false;
  for (engine.RunFrame(); !Application::WantsToQuit(); engine.RunFrame()) {
    if (engine.IsInBackground()) {
      desktop.WaitInBackground();
    } else {
      Rendering::DrawFrame();
      services.window.Present();
      // The sound device can take a while to answer, so it opens once the first picture is up. What plays before
      // then is heard from the next frame: a voice is made when a device is there.
      if (!std::exchange(hasSound, true)) Audio::OpenDevice();
      pacer.WaitForNextFrame();
    }
  }
}

}  // namespace
}  // namespace plumopal

// NOLINTNEXTLINE(bugprone-exception-escape): an error that gets this far ends the program with its message.
int main(int argc, char** argv) {
  CLI::App program("Plumopal: look after Plumo. F11 switches to full screen and back.", "plumopal");
  return plumopal::RunProgram(program, argc, argv, plumopal::Play);
}

/*
 * Brings the game up once on a headless, offline device and runs frames until the configuration
 * and the player are loaded. It also holds the check with which the fuzz targets report a broken
 * rule.
 */
#include "fuzz_game.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/log.h"
#include "engine/loop/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "core/game_manager.h"
#include "core/model/game_model.h"

namespace plumopal::fuzz {

void StartGame() {
  static bool started = false;
  if (started) return;
  started = true;
  Log::Redirect([](Log::Level, std::string_view) {});

  std::string pattern = (std::filesystem::temp_directory_path() / "plumopal-fuzz-XXXXXX").string();
  const char* folder = mkdtemp(pattern.data());
  Expect(folder != nullptr, "a data folder can be made");
  // Both live until the process ends: a fuzzer never quits its run.
  static platform::HeadlessPlatform device({.dataFolder = folder, .offline = true});
  // Built after the device it runs on; statics are destroyed in reverse order, so the engine would
  // go first.
  static Engine engine(device.Get(), 1);
  World::Current().Scene().AddChild("GameModel").Add<GameModel>();
  World::Current().Scene().AddChild("GameManager").Add<GameManager>();
  // The clock is moved by hand, so 600 frames stand for ten seconds of game time, however fast
  // they run.
  for (int frame = 0; frame < 600 && !GameManager::CheckStatus(); ++frame) {
    device.clock.Advance(1.0 / 60);
    engine.RunFrame();
  }
  Expect(GameModel::IsLoaded() && GameManager::CheckStatus(), "the shipped configuration and a new player load");
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

void Expect(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "Broken: %.*s\n", static_cast<int>(what.size()), what.data());
  // libFuzzer treats the abort as a crash and keeps the input.
  std::abort();
}

}  // namespace plumopal::fuzz

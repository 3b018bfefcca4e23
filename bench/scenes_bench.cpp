/*
 * Draws each place in a list of visits and prints one table row of its frame, draw call and logic
 * figures. A Visit holds the steps into a place and, where needed, out of it, built from small
 * functions that return a Step. ScenesBench runs them in order on a single Driver, so each visit
 * starts from the state the one before left. The loop therefore brings back the living room
 * whenever another scene is active or the last visit threw. A visit that throws gets a row with
 * its error, and the rest still run.
 */
#include "scenes_bench.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/system/prefs.h"
#include "core/constants/scene_name.h"
#include "drive/bench.h"
#include "drive/driver.h"
#include "drive/returning_player.h"
#include "drive/targets.h"
#include "scratch_folder.h"
#include "system_load.h"

namespace plumopal::bench {
namespace {

using drive::BenchResult;
using drive::Driver;

// The budgets of every scene.
constexpr double kMostFloors = 7;
constexpr int kMostDrawCalls = 120;
// Compared with the 99th percentile of the logic time, not the median.
constexpr double kMostLogicMs = 2;

/// Time for a scene's entrance: the camera's move, the windows' slide and the pet's first steps.
constexpr double kSettleSeconds = 3;

/// One place to measure: how to get there from the living room, and how to leave it again when it is a window over
/// the room rather than a scene of its own.
struct Visit {
  // Serves as the table's row label and as part of the picture's file name.
  const char* name;
  std::function<void(Driver&)> enter;
  // May be empty when the place is a scene of its own, since ScenesBench reopens the living room
  // by itself. A window over the living room leaves the active scene's name unchanged, so that
  // check would miss it and the window must be closed here.
  std::function<void(Driver&)> leave;
};

// For taps that change no scene, or that another tap follows: there is no scene name to wait for,
// so a fixed time has to do.
void TapAndWait(Driver& player, std::string_view target, double seconds = 1.5) {
  player.Tap(target);
  player.Wait(seconds);
}

void OpenMinigame(Driver& player, const std::string& card, const std::string& scene) {
  TapAndWait(player, "console");
  player.WaitForScene(SceneName::MINIGAMES);
  player.Tap("content/" + card);
  player.WaitForScene(scene);
  // A first game begins with a lesson on where to touch.
  player.Wait(6);
  // Only games with corner buttons get these taps; the others are measured as they stand after the
  // wait.
  if (drive::TryLocate("topLeftButton")) {
    for (const char* corner : {"topLeftButton", "topRightButton", "bottomLeftButton", "bottomRightButton"}) {
      player.Tap(corner);
    }
  }
}

/// The slot machine in the living room's right wing, turned to the game that is `turns` back from the first.
void OpenMicrogame(Driver& player, int turns) {
  player.Drag("1000,400", "200,400", 1);
  player.Wait(0.5);
  TapAndWait(player, "slotMachine");
  // With 0 turns the machine stays on its first game, the tennis; 1 gives the guitar and 2 the
  // shooter.
  for (int turn = 0; turn < turns; ++turn) TapAndWait(player, "prevButton", 1);
}

// The steps that the visits are made of.
using Step = std::function<void(Driver&)>;

// The lambda keeps the bare pointer, here and in the steps below, so the names must outlive the
// list; literals and the scene constants do.
Step Opening(const char* scene) {
  return [scene](Driver& player) { player.Open(scene); };
}

Step TappingInto(const char* target, const char* scene) {
  return [target, scene](Driver& player) {
    player.Tap(target);
    player.WaitForScene(scene);
  };
}

Step ThroughTheMap(const char* button, const char* scene) {
  return [button, scene](Driver& player) {
    TapAndWait(player, "mapBtn");
    player.Tap(button);
    player.WaitForScene(scene);
  };
}

Step IntoMinigame(const char* card, const char* scene) {
  return [card, scene](Driver& player) { OpenMinigame(player, card, scene); };
}

Step IntoMicrogame(int turns) {
  return [turns](Driver& player) { OpenMicrogame(player, turns); };
}

Step TappingOut(const char* target) {
  return [target](Driver& player) { TapAndWait(player, target); };
}

// Waits for the living room, so that the next visit finds it active and needs no reload.
void CloseRoom(Driver& player) {
  player.Tap("closeBtn");
  player.WaitForScene(SceneName::LIVINGROOM);
}

// The order matters: a visit's place in the list numbers its picture, and the steps assume a start
// in the living room.
std::vector<Visit> Visits() {
  return {
      {"living room", [](Driver&) {}, {}},
      {"kitchen", Opening(SceneName::KITCHEN), {}},
      {"bathroom", Opening(SceneName::BATHROOM), {}},
      {"bedroom", Opening(SceneName::BEDROOM), {}},
      {"wardrobe", TappingInto("wardrobeBtn", SceneName::WARDROBE), {}},
      {"child's room", TappingInto("childRoomBtn", SceneName::CHILDROOM), {}},
      {"farm", ThroughTheMap("farmMapBtn", SceneName::FARM), {}},
      {"greenhouse", ThroughTheMap("breedingMapBtn", SceneName::GREENHOUSE), {}},
      {"cartoon room", TappingInto("tv", SceneName::CARTOONS), CloseRoom},
      {"cartoon room, an episode playing",
       [](Driver& player) {
         player.Tap("tv");
         player.WaitForScene(SceneName::CARTOONS);
         player.Tap("CartoonPreview#1");
         // Both conditions are needed: before the player appears there is no preloader either, so
         // the first alone would hold too early.
         player.WaitUntil([] { return !drive::TryLocate("player/preloader") && drive::TryLocate("player"); },
                          "the episode's pictures", 30);
       },
       [](Driver& player) {
         player.Tap("player");
         player.Tap("closePlayerBtn");
         CloseRoom(player);
       }},
      {"minigame menu", TappingInto("console", SceneName::MINIGAMES), CloseRoom},
      {"block breaker", IntoMinigame("blockBreaker", SceneName::ARCANOID), {}},
      {"egg catching", IntoMinigame("eggCatching", SceneName::EGGS), {}},
      {"runner", IntoMinigame("runner", SceneName::RUNNER), {}},
      {"tennis", IntoMicrogame(0), TappingOut("closeButton")},
      {"guitar", IntoMicrogame(1), TappingOut("closeButton")},
      {"shooter", IntoMicrogame(2), TappingOut("closeButton")},
      {"fortune wheel", [](Driver& player) { TapAndWait(player, "fortuneWheelBacket"); }, TappingOut("closeButton")},
      {"daily task board",
       [](Driver& player) {
         player.Drag("1100,300", "200,300");
         player.Wait(0.5);
         player.Tap("noticeBoard");
         player.WaitForScene(SceneName::DAILY_TASKS);
       },
       {}},
      {"growing task board", Opening(SceneName::DAILY_GROW_TASKS), {}},
      {"settings", [](Driver& player) { TapAndWait(player, "profileBtn", 0.5); }, TappingOut("close")},
      {"cups",
       [](Driver& player) {
         // The cups are reached through the settings window. As the last visit, this one needs no
         // way out.
         TapAndWait(player, "profileBtn", 0.5);
         TapAndWait(player, "achievementsBtn");
       },
       {}},
  };
}

/// A figure, with a mark when it is over its budget.
std::string Marked(const std::string& figure, bool isOver) { return isOver ? figure + " !" : figure; }

void PrintRow(const char* scene, const BenchResult& result) {
  const double floorMs = result.floor.p50;
  const double p50 = result.frame.p50 / floorMs;
  const double p99 = result.frame.p99 / floorMs;
  fmt::print("| {} | {} | {} | {:.2f} | {:.1f} | {} | {} | {:.2f} | {} |\n", scene,
             Marked(fmt::format("{:.1f}", p50), p50 > kMostFloors),
             Marked(fmt::format("{:.1f}", p99), p99 > kMostFloors), floorMs, result.floor.p99 / floorMs,
             Marked(fmt::format("{}", result.drawCalls), result.drawCalls > kMostDrawCalls), result.triangles,
             result.logic.p50, Marked(fmt::format("{:.2f}", result.logic.p99), result.logic.p99 > kMostLogicMs));
  // Shows each row as soon as it is measured, even when the output goes to a pipe or a file.
  std::fflush(stdout);
}

}  // namespace

int ScenesBench(int frames, const std::filesystem::path& pictures) {
  const auto started = std::chrono::steady_clock::now();
  if (!pictures.empty()) std::filesystem::create_directories(pictures);
  const ScratchFolder data;
  const platform::HeadlessOptions options{.dataFolder = data.Path(), .size = {1280, 720}};
  // The saves go into the data folder before the Driver starts on it, so the game begins with
  // them.
  drive::WriteSaves({.level = 20, .coins = 5000, .crystals = 500, .tickets = 10}, options);
  Driver player(options, 1);
  player.WaitForScene(SceneName::LIVINGROOM);
  // Someone who has been to the farm and the greenhouse before.
  Prefs().SetInt("FarmTutorial", 1);
  Prefs().SetInt("GreenhouseTutorial", 1);

  const std::string loadBefore = LoadAverage();
  fmt::print(
      "{} frames a scene at {}x{}, after {} s to settle. Budgets: frame {} floors, {} draw calls, logic {} ms "
      "at the 99th percentile; ! marks a figure over its budget.\n\n",
      frames, options.size.width, options.size.height, kSettleSeconds, kMostFloors, kMostDrawCalls, kMostLogicMs);
  fmt::print(
      "| scene | frame p50 (floors) | frame p99 (floors) | floor p50 ms | floor p99 (floors) | draw calls | triangles "
      "| logic p50 ms | logic p99 ms |\n");
  fmt::print("|---|---|---|---|---|---|---|---|---|\n");
  std::fflush(stdout);

  int failures = 0;
  int number = 0;
  bool isAstray = false;
  for (const Visit& visit : Visits()) {
    ++number;
    try {
      // A visit that failed may have left a window open, or the player anywhere: a fresh living room closes it.
      if (isAstray || Scenes::ActiveName() != SceneName::LIVINGROOM) player.Open(SceneName::LIVINGROOM);
      // Cleared only after the living room has opened. If that throws, the catch below counts it
      // against this visit and the next one tries again.
      isAstray = false;
      visit.enter(player);
      player.Wait(kSettleSeconds);
      // Measured before the picture is taken, so saving the picture is not part of the figures.
      PrintRow(visit.name, drive::Bench(player, frames));
      // The number is padded to two digits so that the files sort in visit order, as in "02
      // kitchen.png".
      if (!pictures.empty()) player.Shot((pictures / fmt::format("{:02} {}.png", number, visit.name)).string());
      if (visit.leave) visit.leave(player);
    } catch (const std::exception& error) {
      ++failures;
      isAstray = true;
      // The empty cells fill the row up to the header's nine columns.
      fmt::print("| {} | not reached: {} | | | | | | | |\n", visit.name, error.what());
      std::fflush(stdout);
    }
  }

  // glGetString needs a current GL context, so the renderer is asked for while the player still
  // exists.
  fmt::print("\nDrawn by {}. Load average {} before the scenes and {} after; {:.0f} s in all.\n",
             reinterpret_cast<const char*>(glGetString(GL_RENDERER)), loadBefore, LoadAverage(),
             std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
  // Only visits that threw make the run fail; figures over budget are marked and nothing more.
  return failures > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace plumopal::bench

// Runs one measurement, or all of them, and prints its figures:
//   plumopal-bench download [MEGABYTES]      a video download from a loopback server (500 MB unless told)
//   plumopal-bench scenes [FRAMES [FOLDER]]  every scene a player can reach, drawn at 1280x720 (300 frames each unless
//                                            told), with a picture of each in the folder when one is given
//   plumopal-bench startup [RUNS [FOLDER]]   the game's first picture and peak memory in its window, against two
//                                            open games, each started RUNS times (3 unless told), with their
//                                            pictures in the folder when one is given
//   plumopal-bench rooms [CHANGES]           room changes by clicks in the game's window (12 unless told)
//   plumopal-bench background [SECONDS]      processor time in the foreground and in the background (30 s each)
//   plumopal-bench memory [CHANGES]          resident memory over scene changes (500 unless told)
//   plumopal-bench assets                    the size of the game's assets
//   plumopal-bench all                       each of these in turn, with their defaults

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "desktop_bench.h"
#include "download_bench.h"
#include "memory_bench.h"
#include "scenes_bench.h"

namespace {

using Case = std::function<int(int argc, char** argv)>;

std::vector<std::pair<std::string, Case>> Cases() {
  using namespace plumopal::bench;
  const auto number = [](int argc, char** argv, double fallback) { return argc > 2 ? std::stod(argv[2]) : fallback; };
  return {
      {"download",
       [number](int argc, char** argv) { return DownloadBench(static_cast<std::uint64_t>(number(argc, argv, 500))); }},
      {"scenes",
       [number](int argc, char** argv) {
         return ScenesBench(static_cast<int>(number(argc, argv, 300)), argc > 3 ? argv[3] : "");
       }},
      {"startup",
       [number](int argc, char** argv) {
         return StartupBench(static_cast<int>(number(argc, argv, 3)), argc > 3 ? argv[3] : "");
       }},
      {"rooms", [number](int argc, char** argv) { return RoomsBench(static_cast<int>(number(argc, argv, 12))); }},
      {"background", [number](int argc, char** argv) { return BackgroundBench(number(argc, argv, 30)); }},
      {"memory", [number](int argc, char** argv) { return MemoryBench(static_cast<int>(number(argc, argv, 500))); }},
      {"assets", [](int, char**) { return AssetsBench(); }},
  };
}

}  // namespace

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "";
  const auto cases = Cases();
  if (which == "all") {
    int failures = 0;
    char* defaults[] = {argv[0], nullptr};
    for (const auto& [name, run] : cases) {
      fmt::print("\n## {}\n\n", name);
      std::fflush(stdout);
      failures += run(1, defaults) != EXIT_SUCCESS;
      std::fflush(stdout);
    }
    return failures > 0 ? EXIT_FAILURE : EXIT_SUCCESS;
  }
  for (const auto& [name, run] : cases) {
    if (name == which) return run(argc, argv);
  }
  fmt::print(stderr, "usage: plumopal-bench all|download|scenes|startup|rooms|background|memory|assets [...]\n");
  return EXIT_FAILURE;
}

// Runs one measurement and prints its figures:
//   plumopal-bench download [MEGABYTES]      a video download from a loopback server (500 MB unless told)
//   plumopal-bench scenes [FRAMES [FOLDER]]  every scene a player can reach, drawn at 1280x720 (300 frames each unless
//                                            told), with a picture of each in the folder when one is given

#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "download_bench.h"
#include "scenes_bench.h"

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "";
  if (which == "download") {
    constexpr std::uint64_t kDefaultMegabytes = 500;
    return plumopal::bench::DownloadBench(argc > 2 ? std::stoull(argv[2]) : kDefaultMegabytes);
  }
  if (which == "scenes") {
    constexpr int kDefaultFrames = 300;
    return plumopal::bench::ScenesBench(argc > 2 ? std::stoi(argv[2]) : kDefaultFrames, argc > 3 ? argv[3] : "");
  }
  fmt::print(stderr, "usage: plumopal-bench download [MEGABYTES]\n       plumopal-bench scenes [FRAMES [FOLDER]]\n");
  return EXIT_FAILURE;
}

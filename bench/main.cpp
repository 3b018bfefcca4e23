// Runs one measurement and prints its figures:
//   plumopal-bench download [MEGABYTES]   a video download from a loopback server (500 MB unless told)

#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "download_bench.h"

int main(int argc, char** argv) {
  const std::string which = argc > 1 ? argv[1] : "";
  if (which == "download") {
    constexpr std::uint64_t kDefaultMegabytes = 500;
    return plumopal::bench::DownloadBench(argc > 2 ? std::stoull(argv[2]) : kDefaultMegabytes);
  }
  fmt::print(stderr, "usage: plumopal-bench download [MEGABYTES]\n");
  return EXIT_FAILURE;
}

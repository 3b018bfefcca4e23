/*
 * Two measurements of the game, printed as text. MemoryBench runs the game inside this process, so
 * the resident size it reads from /proc/self/status covers the game and the bench together. It
 * opens a fixed round of scenes, keeps samples in two parallel vectors, and fits a line to the
 * later ones for the trend. AssetsBench needs no running game: it adds up file sizes under the
 * default asset folder. A figure over its budget gets a " !" but does not change the exit code.
 */
#include "memory_bench.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "engine/system/prefs.h"
#include "core/constants/scene_name.h"
#include "drive/driver.h"
#include "drive/returning_player.h"
#include "scratch_folder.h"
#include "system_load.h"

namespace plumopal::bench {
namespace {

/// Flat: over the changes after the first 100, the resident memory grows by less than this for each 100 changes.
constexpr double kMostGrowthPerHundredMb = 1;
constexpr std::uint64_t kMostAssetBytes = 60'000'000;
constexpr int kSampleEvery = 50;

std::uint64_t ResidentBytes() {
  std::ifstream status("/proc/self/status");
  constexpr std::uint64_t kKibibyte = 1024;
  for (std::string line; std::getline(status, line);) {
    // The 6 is the length of "VmRSS:"; the blanks after it are skipped and stoull stops at the
    // unit.
    if (line.starts_with("VmRSS:")) return std::stoull(line.substr(line.find_first_not_of(" \t", 6))) * kKibibyte;
  }
  return 0;
}

double Mb(std::uint64_t bytes) { return static_cast<double>(bytes) / 1e6; }

/// The least-squares slope of y over x.
double Slope(const std::vector<double>& x, const std::vector<double>& y) {
  const auto n = static_cast<double>(x.size());
  double sx = 0;
  double sy = 0;
  double sxx = 0;
  double sxy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sx += x[i];
    sy += y[i];
    sxx += x[i] * x[i];
    sxy += x[i] * y[i];
  }
  // Needs at least two different x, or the divisor is 0. For x 150 and 200 with y 300 and 301: (2
  // * 105200 - 350 * 601) / (2 * 62500 - 350 * 350) = 50 / 2500 = 0.02 MB a change.
  return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

}  // namespace

int MemoryBench(int changes) {
  const ScratchFolder data;
  const platform::HeadlessOptions options{.dataFolder = data.Path(), .size = {1280, 720}};
  drive::WriteSaves({.level = 20, .coins = 5000, .crystals = 500, .tickets = 10}, options);
  drive::Driver player(options, 1);
  player.WaitForScene(SceneName::LIVINGROOM);
  Prefs().SetInt("FarmTutorial", 1);
  Prefs().SetInt("GreenhouseTutorial", 1);

  const std::vector<const char*> round = {SceneName::KITCHEN,     SceneName::BATHROOM,  SceneName::BEDROOM,
                                          SceneName::WARDROBE,    SceneName::CHILDROOM, SceneName::FARM,
                                          SceneName::GREENHOUSE,  SceneName::CARTOONS,  SceneName::MINIGAMES,
                                          SceneName::DAILY_TASKS, SceneName::LIVINGROOM};
  const std::string loadBefore = LoadAverage();
  // Read once the living room is up, so its load is part of the baseline.
  const std::uint64_t atStart = ResidentBytes();
  std::vector<double> at;
  std::vector<double> mb;
  std::uint64_t most = atStart;
  for (int change = 1; change <= changes; ++change) {
    // Change 1 opens the kitchen, change 11 the living room, and change 12 the kitchen again.
    player.Open(round[static_cast<std::size_t>(change - 1) % round.size()]);
    const std::uint64_t now = ResidentBytes();
    most = std::max(most, now);
    // The last change is sampled even off the step: 120 changes give samples at 50, 100 and 120.
    if (change % kSampleEvery == 0 || change == changes) {
      at.push_back(change);
      mb.push_back(Mb(now));
    }
  }
  const std::uint64_t atEnd = ResidentBytes();

  std::vector<double> laterAt;
  std::vector<double> laterMb;
  for (std::size_t i = 0; i < at.size(); ++i) {
    if (at[i] > 100) {
      laterAt.push_back(at[i]);
      laterMb.push_back(mb[i]);
    }
  }
  // One sample has no slope, so up to 150 changes the trend reads 0.
  const double growth = laterAt.size() >= 2 ? Slope(laterAt, laterMb) * 100 : 0;
  fmt::print(
      "{} scene changes round {} scenes, each through the scene loader with its fades, in the game without a "
      "window.\n\n",
      changes, round.size());
  fmt::print("| after changes | resident MB |\n|---|---|\n| 0 | {:.1f} |\n", Mb(atStart));
  for (std::size_t i = 0; i < at.size(); ++i) fmt::print("| {:.0f} | {:.1f} |\n", at[i], mb[i]);
  fmt::print(
      "\nAt the start {:.1f} MB, at the end {:.1f} MB, at most {:.1f} MB. Trend after the first 100 changes: "
      "{:+.2f} MB per 100 changes{}. Load average {} before, {} after.\n",
      Mb(atStart), Mb(atEnd), Mb(most), growth, growth > kMostGrowthPerHundredMb ? " !" : "", loadBefore,
      LoadAverage());
  return EXIT_SUCCESS;
}

int AssetsBench() {
  const std::filesystem::path folder = platform::HeadlessOptions{}.assetFolder;
  std::uint64_t bytes = 0;
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    bytes += entry.file_size();
    ++files;
  }
  fmt::print("The assets: {} files, {:.1f} MB (10^6 bytes) against a budget of {:.0f} MB{}.\n", files, Mb(bytes),
             Mb(kMostAssetBytes), bytes >= kMostAssetBytes ? " !" : "");
  return EXIT_SUCCESS;
}

}  // namespace plumopal::bench

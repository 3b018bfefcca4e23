#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace plumopal::kills {

struct MonkeyOptions {
  /// The driver program, which plays each run.
  std::filesystem::path driver;
  /// Each seed plays in a folder of its own under this one; a failed run's folder is kept there for a replay.
  std::filesystem::path workFolder;
  int seeds = 50;
  std::uint64_t firstSeed = 1;
  /// Game hours that each seed plays: 3600 s of frames each, not counting the time away on trips.
  double hours = 2;
  /// Runs at the same time.
  int jobs = 4;
  /// A run that has not replied for that many wall-clock seconds counts as hung.
  double hangSeconds = 300;
  /// When not 0: wall-clock seconds after which no more seeds start, those that have started playing to their end.
  double stopAfter = 0;
  /// The game seconds of each `monkey` command, after each of which the state is asked for.
  double roundSeconds = 60;
  /// Draws the frame after each round, as a screen would: without it no picture is ever decoded or drawn.
  bool draw = false;
};

struct MonkeyRun {
  std::uint64_t seed = 0;
  /// 0 for a new player, who starts on an empty data folder.
  int level = 0;
  std::string start;
  /// Game seconds: the frames played, and the wall-clock time spent away on trips to the background.
  double played = 0;
  double away = 0;
  double wallSeconds = 0;
  std::set<std::string> scenes;
  /// What went wrong, or empty.
  std::string fault;
  /// Where a failed run was kept.
  std::filesystem::path kept;
};

struct MonkeyFigures {
  std::vector<MonkeyRun> runs;
  double wallSeconds = 0;

  int Faults() const;
};

/// Half the seeds start as new players and half as advanced ones, at levels from 2 to 30.
int LevelOfSeed(std::uint64_t seed);

/// Plays every seed at random for its game hours, and checks that none crashed, hung or found something missing.
MonkeyFigures RunMonkeys(const MonkeyOptions& options);

std::string Describe(const MonkeyFigures& figures);

}  // namespace plumopal::kills

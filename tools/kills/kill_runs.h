#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace plumopal::kills {

struct KillOptions {
  /// The driver program, which plays each run.
  std::filesystem::path driver;
  /// Kept from run to run, so that each run starts on what the last one left.
  std::filesystem::path dataFolder;
  int runs = 1000;
  std::uint64_t seed = 1;
  /// Each run is killed after a wall-clock time drawn evenly up to this, in seconds.
  double longestLife = 3;
  /// Whether that time is counted from the game's first save rather than from its start: on a slow machine, so that
  /// the kills land in play and not while it loads.
  bool fromFirstSave = false;
  /// The game time that each run's commands play for; a run that gets through them quits as a player would.
  double playSeconds = 3600;
  /// When not 0: a full disk. No file can grow beyond a size drawn for each run, between a quarter of this and this.
  std::uint64_t fullDiskBytes = 0;
};

/// What the runs left in the data folder, file by file.
struct KillFigures {
  int runs = 0;
  /// Ended by the kill; the others got through their commands and quit.
  int killed = 0;
  /// Saves that the game logged as about to be committed.
  int saves = 0;
  /// Writes that the game logged as failed, a full disk's among them.
  int failedWrites = 0;
  /// A file looked at after a run, counted once a run.
  int filesChecked = 0;
  /// The file held what its last logged save wrote, or what the run found when nothing was saved.
  int atLast = 0;
  /// The file held what it had before its last logged save: the kill came before that save's commit.
  int atPrevious = 0;
  /// Unfinished saves found beside their files after a kill; the next start removes them.
  int leftovers = 0;
  /// Analytics lines that a kill cut short; the next start cuts them off.
  int tornLines = 0;
  /// Anything else: a file that does not parse, holds neither state, was set aside, or a run that failed.
  std::vector<std::string> faults;
};

/// Plays, kills and checks the data folder `runs` times, then starts the game once more on what is left.
KillFigures RunKills(const KillOptions& options);

std::string Describe(const KillFigures& figures);

}  // namespace plumopal::kills

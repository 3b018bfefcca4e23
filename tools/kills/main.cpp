// Kills the game at random moments while it plays, and checks after each kill that every file of its data folder is
// whole and holds the state of its last or its previous save. See docs/robustness.md.

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "kill_runs.h"

// NOLINTNEXTLINE(bugprone-exception-escape): an error that gets this far ends the program with its message.
int main(int argc, char** argv) {
  plumopal::kills::KillOptions options;
  options.driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("plumopal-drive");
  CLI::App program("Plays the game, kills it and checks its data folder, many times over.", "plumopal-kills");
  program.add_option("--data-dir", options.dataFolder, "The data folder, kept from run to run")->required();
  program.add_option("--runs", options.runs, "How many times to kill the game")->capture_default_str();
  program.add_option("--seed", options.seed, "Seeds the moments of the kills and the play")->capture_default_str();
  program.add_option("--longest-life", options.longestLife, "The latest kill, in seconds after the start")
      ->capture_default_str();
  program.add_flag("--from-first-save", options.fromFirstSave,
                   "Count the time before a kill from the game's first save rather than from its start");
  program.add_option("--play", options.playSeconds, "The game time that a run plays before it quits, in seconds")
      ->capture_default_str();
  program.add_option("--full-disk", options.fullDiskBytes,
                     "Fail every write that would make a file larger than a size drawn between a quarter of this "
                     "and this, in bytes (default: no limit)");
  CLI11_PARSE(program, argc, argv);

  const plumopal::kills::KillFigures figures = plumopal::kills::RunKills(options);
  fmt::print("{}", plumopal::kills::Describe(figures));
  return figures.faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

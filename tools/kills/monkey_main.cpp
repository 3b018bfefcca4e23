// Plays many seeds at random for hours of game time, new players and advanced ones, and fails on a crash, a hang or
// anything missing. See docs/robustness.md.

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "monkey_runs.h"

// NOLINTNEXTLINE(bugprone-exception-escape): an error that gets this far ends the program with its message.
int main(int argc, char** argv) {
  plumopal::kills::MonkeyOptions options;
  options.driver = std::filesystem::read_symlink("/proc/self/exe").replace_filename("plumopal-drive");
  CLI::App program("Plays the game at random with many seeds, and keeps every run that goes wrong.",
                   "plumopal-monkeys");
  program.add_option("--work-dir", options.workFolder, "Where the runs play; failed runs are kept there")->required();
  program.add_option("--driver", options.driver, "The driver program, such as that of another build")
      ->capture_default_str();
  program.add_option("--seeds", options.seeds, "How many seeds; the even ones start as new players")
      ->capture_default_str();
  program.add_option("--first-seed", options.firstSeed, "The first of them")->capture_default_str();
  program.add_option("--hours", options.hours, "Game hours that each seed plays")->capture_default_str();
  program.add_option("--jobs", options.jobs, "Runs at the same time")->capture_default_str();
  program.add_option("--hang", options.hangSeconds, "Wall-clock seconds without a reply that count as a hang")
      ->capture_default_str();
  program.add_option("--stop-after", options.stopAfter,
                     "Wall-clock seconds after which no more seeds start (default: none, all of them play)");
  program.add_option("--round", options.roundSeconds, "Game seconds of play between two looks at the state")
      ->capture_default_str();
  program.add_flag("--draw", options.draw,
                   "Draw the frame after each round, so that the pictures are decoded and drawn");
  CLI11_PARSE(program, argc, argv);

  const plumopal::kills::MonkeyFigures figures = plumopal::kills::RunMonkeys(options);
  fmt::print("{}", plumopal::kills::Describe(figures));
  return figures.Faults() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

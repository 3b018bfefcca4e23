/*
 * Reads the options, fills in the headless platform's settings and then answers commands from
 * standard input until it ends or the game wants to quit. Options shared with other programs
 * arrive through RunProgram's callback, while those declared here are written straight into local
 * variables. Saves for a returning player are written before the driver exists, because its
 * constructor starts the game.
 */
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "engine/system/application.h"
#include "app/options.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/returning_player.h"

namespace plumopal::drive {
namespace {

void Drive(const platform::HeadlessOptions& options, std::uint64_t seed) {
  Driver driver(options, seed);
  // Quitting is tested before reading; the other way round, the program would wait for one more
  // line after the quit command.
  for (std::string line; !Application::WantsToQuit() && std::getline(std::cin, line);) {
    // Blank lines get no answer, so replies match the other lines one to one. The flush matters
    // when a script reads through a pipe: it would otherwise wait for a reply still held in the
    // buffer.
    if (line.find_first_not_of(" \t\r") != std::string::npos)
      std::cout << RunCommand(driver, line) << '\n' << std::flush;
  }
}

int Main(int argc, char** argv) {
  platform::HeadlessOptions headless;
  std::uint64_t seed = 1;
  // 0 stands for "not given". The range check below refuses it as input, so the two cannot be
  // confused.
  int returningLevel = 0;
  // Text that does not parse raises a validation error, and the start time keeps its former value.
  const auto takeNow = [&headless](const std::string& text) {
    const std::optional<DateTime> now = DateTime::Parse(text, DateFormat::Sortable);
    if (!now) throw CLI::ValidationError("--now", "expected a time like \"2027-03-01 10:00:00\"");
    headless.start = *now;
  };

  CLI::App program("Plumopal with no window, played by commands on standard input.", "plumopal-drive");
  program.add_option_function<std::string>("--now", takeNow, "The local time at the start")->type_name("TIME");
  program.add_option("--seed", seed, "Seeds every source of chance (default: 1)")->type_name("N");
  program.add_flag("--offline", headless.offline, "The network is not reachable");
  program
      .add_option_function<std::string>(
          "--push-token", [&headless](const std::string& token) { headless.pushToken = token; },
          "The push service's registration token, in place of the deployment's")
      ->type_name("TEXT");
  program
      .add_option("--returning-player", returningLevel,
                  "Start as a player of that level who has finished the tutorial, writing such saves into the data "
                  "folder over what it holds")
      ->type_name("LEVEL")
      ->check(CLI::Range(1, 1000));
  program.add_flag("--yt-dlp", headless.ytDlp, "Ask the video site through the installed yt-dlp, as the game does");
  // The callback refers to the locals of Main, so it must run before Main returns.
  return RunProgram(program, argc, argv, [&](const Options& options) {
    headless.dataFolder = options.dataFolder;
    headless.backend = options.backend;
    headless.language = options.language;
    headless.size = options.size;
    headless.launchLink = options.launchLink;
    headless.development = options.development;
    // Needs the data folder set above. The same seed goes to the player and the game, so one
    // number repeats both.
    if (returningLevel > 0) WriteSaves(AdvancedPlayer(returningLevel, seed), headless);
    Drive(headless, seed);
  });
}

}  // namespace
}  // namespace plumopal::drive

// NOLINTNEXTLINE(bugprone-exception-escape): an error that gets this far ends the program with its message.
int main(int argc, char** argv) { return plumopal::drive::Main(argc, argv); }

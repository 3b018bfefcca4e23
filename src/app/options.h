#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/window.h"

namespace CLI {
class App;
}

namespace plumopal {

/// What the game and its driver both take from the command line, with the defaults filled in.
struct Options {
  std::filesystem::path dataFolder;
  /// Without a trailing slash; empty for none.
  std::string backend;
  std::string language;
  platform::PixelSize size = platform::kDefaultWindowSize;
  std::string launchLink;
  /// Shows the test controls: money, level and need buttons, the talk-back's threshold and the like.
  bool development = false;
};

/// The body of a `main`: adds the shared options to those that `program` has, parses them and calls `run`.
/// Answers --help and --version itself, and turns a bad option or an exception into one line on standard error.
/// Returns the exit status.
int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void(const Options&)>& run);

}  // namespace plumopal

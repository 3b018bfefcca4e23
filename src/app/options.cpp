/*
 * Turns the command line into an `Options` value, calls the given body with it and maps the way
 * that ends to an exit status. The callbacks that `AddOptions` registers run during the parse and
 * write straight into the caller's `Options`. A value they refuse is thrown as a CLI11 validation
 * error, so it ends in the same handler as an unknown option.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <optional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/app_info.h"
#include "platform/desktop/user_environment.h"
#include "platform/http.h"

namespace plumopal {
namespace {

constexpr int kUsageStatus = 2;
constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
  int pixels = 0;
  const char* end = text.data() + text.size();
  // Refuses trailing text, as "12px" stops at the p. Empty text, or a number too large for an int,
  // gets past this line with `pixels` still 0 and fails the range check below.
  if (std::from_chars(text.data(), end, pixels).ptr != end) return std::nullopt;
  if (pixels < kShortestSide || pixels > kLongestSide) return std::nullopt;
  return pixels;
}

platform::PixelSize ParseSize(std::string_view text) {
  // Splits at the first x: "640x480x2" leaves "480x2" for the height, which `ParseSide` refuses.
  if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kShortestSide, kLongestSide));
}

std::string ParseBackend(const std::string& url) {
  if (!platform::IsWebAddress(url)) throw CLI::ValidationError("--backend", "expected an http or https address");
  // Drops all slashes at the end: in "abc//" the last other character is at index 2, so 3
  // characters stay.
  return url.substr(0, url.find_last_not_of('/') + 1);
}

// The callbacks keep a reference to `options`, which therefore has to outlive the parse.
void AddOptions(CLI::App& program, Options& options) {
  const auto add = [&program](const char* name, const char* value, const char* help,
                              const std::function<void(const std::string&)>& take) {
    program.add_option_function(name, take, help)->type_name(value);
  };
  program.set_version_flag("--version", fmt::format("{} {}", program.get_name(), platform::GameVersion()));
  add("--data-dir", "DIR", "Where the game is saved (default: plumopal/ in the XDG data folder)",
      [&options](const std::string& folder) {
        // An unset shell variable must not lead a script to the player's own saves.
        if (folder.empty()) throw CLI::ValidationError("--data-dir", "expected a folder");
        options.dataFolder = folder;
      });
  add("--backend", "URL", "The back-end's origin (default: none)",
      [&options](const std::string& url) { options.backend = ParseBackend(url); });
  add("--language", "NAME", "German, Arabic, ... (default: from the locale)",
      [&options](const std::string& name) { options.language = name; });
  add("--size", "WxH", "The picture's size in pixels (default: 1280x720)",
      [&options](const std::string& size) { options.size = ParseSize(size); });
  program.add_flag("--development", options.development, "Run as a development build, with its test controls");
  add("LINK", "", "The link that the game is opened with",
      [&options](const std::string& link) { options.launchLink = link; });
}

}  // namespace

int RunProgram(CLI::App& program, int argc, char** argv, const std::function<void(const Options&)>& run) {
  // The locale's language goes in first, so that --language can overwrite it.
  Options options{.language = platform::UserLanguage()};
  AddOptions(program, options);
  try {
    program.parse(argc, argv);
    // Asked only after the parse, so the user's own folder is not looked up when --data-dir names
    // another.
    if (options.dataFolder.empty()) options.dataFolder = platform::UserDataFolder();
    run(options);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& answer) {
    // `CLI::Success` derives from `CLI::ParseError`, so it has to be caught first; otherwise
    // --help would be reported as an error with status 2.
    return program.exit(answer);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", program.get_name(), error.what());
    return kUsageStatus;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.get_name(), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace plumopal

/*
 * Prepares the process environment that OpenAL reads, and silences ALSA through its error handler.
 * Variables that are already set stay as they are. To learn whether the player chose a back-end,
 * AnyChoosesSoundDrivers goes through the paths from SoundSettingsFiles and gives each readable
 * file's text to ChoosesSoundDrivers. Those two functions take their input as arguments, so they
 * do not depend on the real environment.
 */
#include "platform/desktop/sound_libraries.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <alsa/asoundlib.h>

namespace plumopal::platform {
namespace {

constexpr const char* kLogLevel = "ALSOFT_LOGLEVEL";
constexpr const char* kDrivers = "ALSOFT_DRIVERS";

void Ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...) {}

std::string_view Trimmed(std::string_view text) {
  // The carriage return is among the blanks so that files with Windows line ends read the same.
  constexpr std::string_view kBlanks = " \t\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Splits a list of folders as the XDG variables hold them, with `fallback` for an unset or empty one.
std::vector<std::filesystem::path> Folders(const char* list, std::string_view fallback) {
  const std::string_view folders = list && *list ? list : fallback;
  std::vector<std::filesystem::path> found;
  // Empty entries are skipped: "/a::/b" gives /a and /b. After the last entry, start is one past
  // the size, which ends the loop.
  for (std::size_t start = 0; start <= folders.size();) {
    const std::size_t end = std::min(folders.find(':', start), folders.size());
    if (end > start) found.emplace_back(folders.substr(start, end - start));
    start = end + 1;
  }
  return found;
}

bool AnyChoosesSoundDrivers() {
  std::error_code unknown;
  // If the link cannot be read the path is empty, and SoundSettingsFiles then leaves out the
  // program's folder.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
  for (const auto& file :
       SoundSettingsFiles([](const char* name) { return std::getenv(name); }, program.parent_path())) {
    std::ifstream in(file);
    if (in && ChoosesSoundDrivers(std::string(std::istreambuf_iterator<char>(in), {}))) return true;
  }
  return false;
}

}  // namespace

void QuietenSoundLibraries() {
  // A player who set the level wants the messages, so ALSA's handler stays in place too.
  if (std::getenv(kLogLevel)) return;
  setenv(kLogLevel, "0", 0);
  snd_lib_error_set_handler(Ignore);
}

void PassOverJackServer() {
  // The variable overrides the settings files, so it is left alone when the player chose there.
  if (std::getenv(kDrivers) || AnyChoosesSoundDrivers()) return;
  // The trailing comma keeps the other back-ends, in their order.
  setenv(kDrivers, "-jack,", 0);
}

std::vector<std::filesystem::path> SoundSettingsFiles(const std::function<const char*(const char*)>& variable,
                                                      const std::filesystem::path& programFolder) {
  std::vector<std::filesystem::path> files{"/etc/openal/alsoft.conf"};
  // The first folder is read last, so that it wins.
  const std::vector<std::filesystem::path> systemFolders = Folders(variable("XDG_CONFIG_DIRS"), "/etc/xdg");
  // "/a:/b" is listed as /b, then /a.
  for (auto folder = systemFolders.rbegin(); folder != systemFolders.rend(); ++folder) {
    files.push_back(*folder / "alsoft.conf");
  }
  if (const char* home = variable("HOME"); home && *home) {
    files.push_back(std::filesystem::path(home) / ".alsoftrc");
    // ~/.config stands in for XDG_CONFIG_HOME only when that is unset or empty.
    if (const char* config = variable("XDG_CONFIG_HOME"); !config || !*config) {
      files.push_back(std::filesystem::path(home) / ".config/alsoft.conf");
    }
  }
  if (const char* config = variable("XDG_CONFIG_HOME"); config && *config) {
    files.push_back(std::filesystem::path(config) / "alsoft.conf");
  }
  if (!programFolder.empty()) files.push_back(programFolder / "alsoft.conf");
  if (const char* own = variable("ALSOFT_CONF"); own && *own) files.emplace_back(own);
  return files;
}

bool ChoosesSoundDrivers(std::string_view settings) {
  // Settings above the first block header count as general.
  bool isGeneral = true;
  while (!settings.empty()) {
    const std::size_t end = std::min(settings.find('\n'), settings.size());
    const std::string_view line = Trimmed(settings.substr(0, end));
    // The last line may have no line break; end + 1 would then run past the text.
    settings.remove_prefix(std::min(end + 1, settings.size()));
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // For "[general]" the bracket is found at 8, so 7 characters are taken from position 1.
      isGeneral = Trimmed(line.substr(1, line.find(']') - 1)) == "general";
      continue;
    }
    const std::size_t equals = line.find('=');
    // The key alone decides, so "drivers =" with no value counts as a choice.
    if (isGeneral && equals != std::string_view::npos && Trimmed(line.substr(0, equals)) == "drivers") return true;
  }
  return false;
}

}  // namespace plumopal::platform

/*
 * Checks which settings text counts as a choice of sound drivers, in which order the settings
 * files are listed, and that PassOverJackServer leaves the player's own choice alone. The first
 * two checks work on plain text and a made-up lookup of variables. The last one changes the
 * environment of the test process itself, so KeptVariable puts it back afterwards.
 */
#include "platform/desktop/sound_libraries.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace plumopal::platform {
namespace {

namespace fs = std::filesystem;

TEST(SoundLibraries, OnlyAGeneralDriversLineIsAChoice) {
  // A drivers line counts under [general] or before any section, even with an empty value. A
  // commented line, a line of another section or a longer key such as drivers-list does not.
  const std::pair<const char*, bool> cases[] = {
      {"drivers = pulse\n", true},
      {"[general]\n  drivers=alsa,\n", true},
      {"[general]\ndrivers =\n", true},
      {"#drivers = jack\n", false},
      {"[alsa]\ndrivers = jack\n", false},
      {"[pulse]\nallow-moves = true\n[general]\r\ndrivers = oss\r\n", true},
      {"drivers-list = x\nperiod_size = 1024", false},
      {"", false},
  };
  for (const auto& [settings, chooses] : cases) EXPECT_EQ(ChoosesSoundDrivers(settings), chooses) << settings;
}

/// The files read with these variables set and no others.
std::vector<fs::path> FilesWith(const std::map<std::string, std::string>& variables) {
  return SoundSettingsFiles(
      [&](const char* name) {
        // Null stands for an unset variable, as with std::getenv. The returned text belongs to the
        // map, which outlives the call.
        const auto found = variables.find(name);
        return found == variables.end() ? nullptr : found->second.c_str();
      },
      "/opt/plumopal");
}

TEST(SoundLibraries, SettingsFilesFollowTheEnvironment) {
  EXPECT_EQ(FilesWith({{"HOME", "/home/p"}}),
            (std::vector<fs::path>{"/etc/openal/alsoft.conf", "/etc/xdg/alsoft.conf", "/home/p/.alsoftrc",
                                   "/home/p/.config/alsoft.conf", "/opt/plumopal/alsoft.conf"}));
  // XDG_CONFIG_DIRS is listed from its last folder to its first, so /a:/b gives /b and then /a.
  // XDG_CONFIG_HOME takes the place of .config in the home folder.
  EXPECT_EQ(FilesWith({{"HOME", "/home/p"},
                       {"XDG_CONFIG_DIRS", "/a:/b"},
                       {"XDG_CONFIG_HOME", "/c"},
                       {"ALSOFT_CONF", "/d/own.conf"}}),
            (std::vector<fs::path>{"/etc/openal/alsoft.conf", "/b/alsoft.conf", "/a/alsoft.conf", "/home/p/.alsoftrc",
                                   "/c/alsoft.conf", "/opt/plumopal/alsoft.conf", "/d/own.conf"}));
}

/// Puts an environment variable back as it was.
class KeptVariable {
 public:
  explicit KeptVariable(const char* name) : _name(name) {
    // The text is copied because a later setenv may invalidate what getenv returned. An empty
    // optional means unset, which differs from set to nothing.
    if (const char* value = std::getenv(name)) _value = value;
  }
  ~KeptVariable() {
    if (_value) {
      setenv(_name, _value->c_str(), 1);
    } else {
      unsetenv(_name);
    }
  }
  KeptVariable(const KeptVariable&) = delete;
  KeptVariable& operator=(const KeptVariable&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _value;
};

TEST(SoundLibraries, ThePlayersChoiceOfDriversStands) {
  const KeptVariable drivers("ALSOFT_DRIVERS");
  const KeptVariable own("ALSOFT_CONF");
  const fs::path file = fs::temp_directory_path() / "plumopal_sound_settings_test.conf";
  std::ofstream(file) << "[general]\ndrivers = jack\n";
  setenv("ALSOFT_CONF", file.c_str(), 1);
  unsetenv("ALSOFT_DRIVERS");
  PassOverJackServer();
  // The file named by ALSOFT_CONF already chooses drivers, so the variable must stay unset.
  EXPECT_EQ(std::getenv("ALSOFT_DRIVERS"), nullptr);

  setenv("ALSOFT_DRIVERS", "alsa", 1);
  PassOverJackServer();
  EXPECT_STREQ(std::getenv("ALSOFT_DRIVERS"), "alsa");
  fs::remove(file);
}

}  // namespace
}  // namespace plumopal::platform

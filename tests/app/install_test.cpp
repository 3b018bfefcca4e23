/*
 * Installs the build into a temporary prefix with cmake and tests the result as a desktop would
 * use it. One test checks the installed files and the desktop entry, the other plays the installed
 * game on a virtual display and starts it a second time. The player's data goes to a folder of its
 * own, apart from the prefix.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "support/child_process.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace plumopal {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string Read(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class InstallTest : public testing::Test {
 protected:
  void SetUp() override {
    // The build folder is two levels above the program: "/b/bin/plumopal" gives "/b".
    const fs::path build = fs::path(test::BuiltProgram("plumopal")).parent_path().parent_path();
    test::ChildProcess install({"cmake", "--install", build.string(), "--prefix", prefix.Path().string()});
    // A fatal failure here keeps the test's body from running on a half-filled prefix.
    ASSERT_EQ(install.Wait(), 0) << install.Errors();
  }

  std::string Game() const { return (prefix.Path() / "bin/plumopal").string(); }

  test::TempFolder prefix;
  test::TempFolder data;
};

TEST_F(InstallTest, TheDesktopFindsTheGameItsIconAndItsLinks) {
  for (const char* file : {"share/icons/hicolor/256x256/apps/plumopal.png",
                           "share/icons/hicolor/scalable/apps/plumopal.svg", "share/plumopal/Model.json"}) {
    EXPECT_TRUE(fs::is_regular_file(prefix.Path() / file)) << file;
  }
  const fs::path entry = prefix.Path() / "share/applications/plumopal.desktop";
  test::ChildProcess validate({"desktop-file-validate", entry.string()});
  EXPECT_EQ(validate.Wait(), 0);
  // The validator must also stay silent, so a mere warning fails the test.
  EXPECT_EQ(validate.Output() + validate.Errors(), "");
  // The line breaks on both sides make this match the whole line, so a changed or added argument
  // fails. The "%u" is where the desktop puts the link.
  EXPECT_THAT(Read(entry), HasSubstr("\nExec=plumopal %u\n"));
  EXPECT_THAT(Read(entry), HasSubstr("\nMimeType=x-scheme-handler/plumopal;\n"));

  test::ChildProcess version({Game(), "--version"});
  EXPECT_EQ(version.Wait(), 0);
  EXPECT_THAT(version.Output(), HasSubstr("plumopal "));
}

TEST_F(InstallTest, TheInstalledGamePlaysFromItsOwnAssetsAndTakesASecondStartsLink) {
  const test::VirtualDisplay display;
  test::ChildProcess first({"env", "--chdir=/", Game(), "--data-dir", data.Path().string()});
  // The second start below must find the first game already running, so the test waits for a line
  // that the game logs once it is up.
  ASSERT_TRUE(test::Eventually([&] { return first.Errors().find("CheckModel: True") != std::string::npos; }))
      << first.Errors();
  // The window carries the icon itself, for the desktops that do not look it up by the window's class.
  test::ChildProcess icon({"xprop", "-id", display.GameWindow(), "-f", "_NET_WM_ICON", "32c", "_NET_WM_ICON"});
  icon.Wait();
  // The property's numbers begin with the icon's width and height, ahead of its pixels.
  EXPECT_THAT(icon.Output(), HasSubstr("= 256, 256, "));

  // Sharing the data folder is what makes this start hand its link over and end with 0, rather
  // than play a game of its own.
  test::ChildProcess second({Game(), "--data-dir", data.Path().string(), "plumopal://gift?7f05be68"});
  EXPECT_EQ(second.Wait(), 0) << second.Errors();
  EXPECT_TRUE(test::Eventually([&] { return first.Errors().find("Opened by a link") != std::string::npos; }));
  EXPECT_THAT(first.Errors(), testing::Not(HasSubstr("Cannot use")));
}

}  // namespace
}  // namespace plumopal

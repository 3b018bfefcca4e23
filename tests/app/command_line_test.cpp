/*
 * Runs the built game as a child process with no display to open, and judges it by its exit code,
 * its output and the files it leaves. Each start gets the fixture's temporary folder as its data
 * home, so the default data folder lands where the tests can list it.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "platform/app_info.h"
#include "support/child_process.h"

namespace plumopal {
namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

class CommandLineTest : public testing::Test {
 protected:
  test::ChildProcess StartWithoutDisplay(const Words& arguments) const {
    // The env command drops the display variables for the child alone; the test's own environment
    // stays as it is.
    Words command{"env",
                  "--unset=DISPLAY",
                  "--unset=WAYLAND_DISPLAY",
                  "--unset=SDL_VIDEODRIVER",
                  "XDG_DATA_HOME=" + home.Path().string(),
                  test::BuiltProgram("plumopal")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return test::ChildProcess(command);
  }

  test::TempFolder home;
};

TEST_F(CommandLineTest, HelpAndVersionNeedNoDisplayAndTouchNothing) {
  const std::pair<std::string, std::string> cases[] = {{"--help", "--data-dir DIR"},
                                                       {"--version", "plumopal " + platform::GameVersion()}};
  for (const auto& [option, answer] : cases) {
    test::ChildProcess game = StartWithoutDisplay({option});
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), HasSubstr(answer));
  }
  EXPECT_THAT(home.Names(), testing::IsEmpty());
}

TEST_F(CommandLineTest, WhatStopsTheGameIsSaidInOneLine) {
  // An ordinary file for two of the cases below: it cannot serve as a data folder, and no folder
  // can be made beneath it.
  home.Write("file", "");
  // Each pair holds the arguments and a text that the complaint must contain. The last two command
  // lines are valid, so those starts get as far as looking for a display.
  const std::pair<Words, std::string> cases[] = {
      {{"--fly"}, "--fly"},
      {{"--seed", "1"}, "--seed"},
      {{"--size", "1280"}, "--size"},
      {{"--size", "0x720"}, "--size"},
      {{"--size", "1280x720x3"}, "--size"},
      {{"--backend", "file:///etc"}, "--backend"},
      {{"--data-dir", ""}, "--data-dir"},
      {{"--data-dir", home.Path() / "file"}, "data folder"},
      {{"--data-dir", home.Path() / "file/below"}, "data folder"},
      {{"--size", "640x360", "plumopal://open?1"}, "no display"},
      {{"--development"}, "no display"},
  };
  for (const auto& [arguments, complaint] : cases) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    test::ChildProcess game = StartWithoutDisplay(arguments);
    EXPECT_GT(game.Wait(), 0);
    EXPECT_THAT(game.Errors(), HasSubstr(complaint));
    EXPECT_EQ(std::ranges::count(game.Errors(), '\n'), 1) << game.Errors();
  }
  // The file is the test's own, and "plumopal" comes from starts that use the default data folder.
  // A refused option must leave nothing else.
  EXPECT_THAT(home.Names(), testing::ElementsAre("file", "plumopal"));
}

}  // namespace
}  // namespace plumopal

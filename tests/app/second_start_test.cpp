#include <atomic>
#include <filesystem>
#include <optional>

#include <gmock/gmock.h>

#include "platform/desktop/desktop_links.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace plumopal::platform {
namespace {

using Words = std::vector<std::string>;

/// The test plays the game that holds the data folder; the built game is the second start.
class SecondStartTest : public testing::Test {
 protected:
  void SetUp() override {
    std::optional<FolderClaim> claim = ClaimOrHandOver(data.Path(), "");
    ASSERT_TRUE(claim);
    links.emplace(std::move(*claim), "plumopal:first",
                  DesktopLinks::Hooks{.wake = [this] { ++wakes; }, .raise = [this] { ++raises; }});
  }

  /// With no display, so that it fails should it ever get as far as opening a window.
  test::ChildProcess Start(const Words& link) const {
    Words command{"env",        "--unset=DISPLAY",   "--unset=WAYLAND_DISPLAY", test::BuiltProgram("plumopal"),
                  "--data-dir", data.Path().string()};
    command.insert(command.end(), link.begin(), link.end());
    return test::ChildProcess(command);
  }

  test::TempFolder data;
  std::optional<DesktopLinks> links;
  std::atomic<int> wakes = 0;
  int raises = 0;
};

TEST_F(SecondStartTest, HandsItsLinkToTheFirstGameAndEndsAtOnce) {
  EXPECT_EQ(links->LaunchLink(), "plumopal:first");
  test::ChildProcess second = Start({"plumopal://gift?7f05be68"});
  EXPECT_EQ(second.Wait(), 0) << second.Errors();
  // The second start ends only once the first has answered, so the link is there already.
  EXPECT_EQ(links->TakeOpened(), "plumopal://gift?7f05be68");
  EXPECT_EQ(links->TakeOpened(), std::nullopt);
  EXPECT_EQ(raises, 1);

  test::ChildProcess third = Start({});
  EXPECT_EQ(third.Wait(), 0) << third.Errors();
  EXPECT_EQ(links->TakeOpened(), std::nullopt) << "a start without a link only brings the game to the front";
  EXPECT_EQ(raises, 2);
  EXPECT_EQ(wakes, 2);
}

TEST_F(SecondStartTest, RefusesAnythingButOnePlumopalLink) {
  const std::string tooLong = "plumopal:" + std::string(kLongestLink, 'a');
  for (const std::string& link : {std::string("https://example.org/?7f05be68"), tooLong, std::string("plumopal:a\tb"),
                                  std::string("plumopal:a\nplumopal:b")}) {
    SCOPED_TRACE(link.substr(0, 40));
    test::ChildProcess second = Start({link});
    EXPECT_NE(second.Wait(), 0);
    EXPECT_THAT(second.Errors(), testing::HasSubstr("refused the link"));
  }
  EXPECT_EQ(links->TakeOpened(), std::nullopt);
  EXPECT_EQ(raises, 0);
}

TEST_F(SecondStartTest, TheSocketIsTheUsersOnlyAndAnEndedGameLeavesTheFolderFree) {
  const std::filesystem::path socket = data.Path() / "links.socket";
  using enum std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(socket).permissions(), owner_read | owner_write);

  links.reset();
  EXPECT_FALSE(std::filesystem::exists(socket));
  // As a game that was killed would leave it.
  data.Write("links.socket", "");
  EXPECT_TRUE(ClaimOrHandOver(data.Path(), "plumopal:x"));
}

}  // namespace
}  // namespace plumopal::platform

#include <atomic>
#include <csignal>
#include <filesystem>
#include <optional>
#include <tuple>

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/desktop_links.h"
#include "platform/platform_error.h"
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

/// Someone else, in a data folder that everyone may write to, holds its lock and takes whatever reaches its socket.
TEST(AnotherUsersGameTest, GetsNoLinkFromALaterStart) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can play another user";
  const test::TempFolder data;
  ASSERT_EQ(chmod(data.Path().c_str(), 0777), 0);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t other = fork();
  if (other == 0) {
    constexpr uid_t kNobody = 65534;
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(1);
    std::optional<FolderClaim> claim = ClaimOrHandOver(data.Path(), "");
    std::ignore = write(ready[1], "x", 1);
    const int connection = accept(claim->Socket(), nullptr, nullptr);
    std::ignore = write(connection, "ok\n", 3);
    _exit(0);
  }
  close(ready[1]);
  char byte = 0;
  if (read(ready[0], &byte, 1) == 1) {
    EXPECT_THROW(ClaimOrHandOver(data.Path(), "plumopal://gift?7f05be68"), PlatformError);
  } else {
    ADD_FAILURE() << "the other user's game did not start";
  }
  kill(other, SIGKILL);
  waitpid(other, nullptr, 0);
  close(ready[0]);
}

}  // namespace
}  // namespace plumopal::platform

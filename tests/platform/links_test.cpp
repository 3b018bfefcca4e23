/*
 * Checks which texts count as links into the game, first on the rule itself and then on the
 * headless link source. That source filters both the launch link and links opened later, and hands
 * the opened ones out in order.
 */
#include "platform/links.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/headless/headless_links.h"

namespace plumopal::platform {
namespace {

// The size includes the scheme, so the result sits exactly on the length limit or one past it.
std::string LinkOfSize(std::size_t size) {
  std::string link = "plumopal:";
  link.resize(size, 'a');
  return link;
}

TEST(LinksTest, OnlyShortPlumopalLinksWithoutControlCharactersAreTaken) {
  // The scheme matches in either case but must stand at the very start. The longest length is
  // still allowed, and the delete character 0x7F counts as a control character.
  const std::pair<std::string, bool> cases[] = {
      {"plumopal://gift?7f05be68", true},
      {"PlumoPal:x", true},
      {"plumopal:", true},
      {LinkOfSize(kLongestLink), true},
      {LinkOfSize(kLongestLink + 1), false},
      {"", false},
      {"plumopa", false},
      {"https://plumopal.example/?7f05be68", false},
      {" plumopal:x", false},
      {"plumopal:x\ny", false},
      {"plumopal:x\ty", false},
      {"plumopal:x\x7Fy", false},
      {std::string("plumopal:x\0y", 12), false},
      // Bytes past ASCII are no control characters: a link may carry any UTF-8.
      {"plumopal:caf\xC3\xA9", true},
  };
  for (const auto& [text, isTaken] : cases) EXPECT_EQ(IsGameLink(text), isTaken) << text;
}

TEST(LinksTest, TheHeadlessLinksHoldToTheSameRule) {
  HeadlessLinks refused("https://example.org");
  EXPECT_EQ(refused.LaunchLink(), "");
  HeadlessLinks links("plumopal:start");
  EXPECT_EQ(links.LaunchLink(), "plumopal:start");

  EXPECT_FALSE(links.Open("file:///etc/passwd"));
  EXPECT_TRUE(links.Open("plumopal:a"));
  EXPECT_TRUE(links.Open("plumopal:b"));
  // The refused file address never entered the queue. Each link is handed out once, oldest first.
  EXPECT_EQ(links.TakeOpened(), "plumopal:a");
  EXPECT_EQ(links.TakeOpened(), "plumopal:b");
  EXPECT_EQ(links.TakeOpened(), std::nullopt);
}

}  // namespace
}  // namespace plumopal::platform

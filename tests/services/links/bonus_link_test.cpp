/*
 * Checks that IsBonusLink compares the code, case included, with the text between the first "?"
 * and the next one or the end.
 */
#include <gtest/gtest.h>

#include "services/links/process_deep_link_manager.h"

namespace plumopal {
namespace {

constexpr const char* kCode = "7f05be68";

TEST(BonusLinkTest, OnlyTheWholeFirstQueryPieceMatches) {
  // An & does not end the piece, so 7f05be68&more is compared as a whole and fails.
  const std::pair<const char*, bool> cases[] = {
      {"plumopal://gift?7f05be68", true},
      {"plumopal:?7f05be68", true},
      // Whatever follows a second "?" does not matter.
      {"plumopal://gift?7f05be68?utm=mail", true},
      {"plumopal://gift?7F05BE68", false},
      {"plumopal://gift/7f05be68", false},
      {"plumopal://gift?key=7f05be68", false},
      {"plumopal://gift?7f05be68&more", false},
      {"plumopal://gift?7f05be6", false},
      {"plumopal://gift?other?7f05be68", false},
      {"plumopal://gift??7f05be68", false},
  };
  for (const auto& [url, matches] : cases) EXPECT_EQ(ProcessDeepLinkManager::IsBonusLink(url, kCode), matches) << url;
}

TEST(BonusLinkTest, AnEmptyCodeMatchesNothing) {
  // The first query piece is empty in all three, so a plain comparison with the empty code would
  // match.
  for (const char* url : {"plumopal:?", "plumopal:x?", "plumopal:x??"}) {
    EXPECT_FALSE(ProcessDeepLinkManager::IsBonusLink(url, "")) << url;
  }
}

}  // namespace
}  // namespace plumopal

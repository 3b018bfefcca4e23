/*
 * Checks how marked-up text becomes plain text and paragraphs with one bold flag for each
 * character.
 */
#include "engine/text/markup.h"

#include <gtest/gtest.h>

namespace plumopal {
namespace {

TEST(Markup, PlainTextDropsOnlyRealTagsAndMendsBadBytes) {
  // In the cases with bad bytes each such byte gives its own replacement character, so the three
  // bytes of the surrogate give three. Something that only resembles a tag stays as text.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"<b>Buy</b> 5<sprite=Ui/coin>\r\nnow\n", "Buy 5\nnow\n"},
      {"é я 農 😀", "é я 農 😀"},
      {"1 < 2 <i> <b <sprite=> <sprite=open", "1 < 2 <i> <b <sprite=> <sprite=open"},
      {"<sprite=open <b>x", "<sprite=open x"},
      {"stray \x80\xFF!", "stray \uFFFD\uFFFD!"},
      {"cut \xE8\xBE", "cut \uFFFD\uFFFD"},
      {"\xC3<b>x", "\uFFFDx"},
      {"overlong \xC0\xAF", "overlong \uFFFD\uFFFD"},
      {"surrogate \xED\xA0\x80", "surrogate \uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [text, plain] : cases) EXPECT_EQ(PlainText(text), plain);
}

TEST(Markup, BoldNestsCrossesLinesAndIgnoresAStrayEnd) {
  const std::vector<Paragraph> paragraphs = ParseMarkup("</b>a<b>b<b>c</b>\nd</b>e");
  ASSERT_EQ(paragraphs.size(), 2u);
  // The stray end before a counts for nothing, and the one after c closes only the inner bold, so
  // d is still bold on the next line.
  EXPECT_EQ(paragraphs[0].bold, (std::vector{false, true, true}));
  EXPECT_EQ(paragraphs[1].bold, (std::vector{true, false}));
}

}  // namespace
}  // namespace plumopal

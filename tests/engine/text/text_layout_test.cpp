/*
 * Checks text layout by its results: which glyphs come out, in what order, on which line and where
 * their ink lies. Small helpers turn a layout into glyph numbers, line lengths or ink boxes.
 * Expected orders come from laying out the words one by one, and the boxes for line breaking from
 * measuring a sample text, so these tests need no fixed font measures. The y axis points up, so a
 * lower line has smaller values.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <map>
#include <span>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "engine/text/font_face.h"
#include "engine/text/text_fixture.h"

namespace plumopal::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Glyphs = std::vector<uint32_t>;

// Grows the outline's box by the glyph's weight on each side before scaling, so bold strokes count
// as ink. The glyph must have an outline, as at(0) throws on an empty one.
Rect InkBox(const PlacedGlyph& glyph, float size) {
  const std::vector<OutlineEdge> outline = glyph.face->Outline(glyph.index);
  Rect box{outline.at(0).to, outline.at(0).to};
  for (const OutlineEdge& edge : outline) box = box.Including(edge.to);
  return {glyph.origin + (box.min - glyph.weight) * size, glyph.origin + (box.max + glyph.weight) * size};
}

// Needs at least one glyph, because the box starts from the first.
Rect InkBox(std::span<const PlacedGlyph> glyphs, float size) {
  Rect box = InkBox(glyphs.front(), size);
  for (const PlacedGlyph& glyph : glyphs)
    box = box.Including(InkBox(glyph, size).min).Including(InkBox(glyph, size).max);
  return box;
}

Rect InkBox(const TextLayout& layout) { return InkBox(layout.glyphs, layout.size); }

Glyphs Indices(const TextLayout& layout) {
  Glyphs indices;
  for (const PlacedGlyph& glyph : layout.glyphs) indices.push_back(glyph.index);
  return indices;
}

/// How many glyphs each line has, from the top.
std::vector<int> LineLengths(const TextLayout& layout) {
  // Negated heights sort the top line first. Only glyphs with exactly the same height share a
  // line, and a line without glyphs does not appear.
  std::map<float, int> byDepth;
  for (const PlacedGlyph& glyph : layout.glyphs) ++byDepth[-glyph.origin.y];
  std::vector<int> lengths;
  lengths.reserve(byDepth.size());
  for (const auto& [depth, length] : byDepth) lengths.push_back(length);
  return lengths;
}

using TextLayoutTest = TextFixture;

TEST_F(TextLayoutTest, EveryFamilyShowsEveryLanguage) {
  for (const char* family : {"Latin", "Russian", "Ukrainian", "Arabic", "Japanese"}) {
    const TextLayout layout = LayOut(
        "Größe œuf\u202F! ¿piña? maçã perché İış Ểỡựđ Ёжъ Ґїє’ مرحبًا؟ ٣ ひらカナ農場。<b>Aяع野</b>", {}, kWide, family);
    EXPECT_GT(layout.glyphs.size(), 50u) << family;
    // Glyph 0 is what a font shows for a character it lacks.
    EXPECT_THAT(Indices(layout), testing::Each(testing::Ne(0u))) << family;
  }
  EXPECT_THAT(Missing::All(), IsEmpty());

  // The letters and the emoji give three glyphs; the zero-width joiner gives none and is not
  // reported.
  EXPECT_EQ(LayOut("a😀\u200Db").glyphs.size(), 3u);
  EXPECT_THAT(Missing::All(), ElementsAre("glyph U+1F600"));
}

TEST_F(TextLayoutTest, ArabicJoinsAndRunsRightToLeftAroundDigitsAndLatin) {
  const auto shown = [&](std::string_view text, const char* family = "Arabic") {
    return Indices(LayOut(text, {}, kWide, family));
  };
  // Lays out each word alone and joins the glyphs from left to right, which gives the expected
  // order on screen.
  const auto inRow = [&](std::initializer_list<std::string_view> words) {
    Glyphs row;
    for (const std::string_view word : words) std::ranges::copy(shown(word), std::back_inserter(row));
    return row;
  };
  // The final, medial and initial forms of one letter.
  EXPECT_EQ(shown("ععع"), inRow({"\uFECA", "\uFECC", "\uFECB"}));
  // Read from the right, the Arabic words keep their order, while the digits of 25 and the Latin
  // word still run left to right.
  EXPECT_EQ(shown("خذ 25 من Plumo"), inRow({"Plumo", "من", "2", "5", "خذ"}));
  // The family sets the direction, not the first letter: here the leading Latin word stands on the
  // right, but in the Latin family below it stands on the left.
  EXPECT_EQ(shown("Plumo جائع"), inRow({"جائع", "Plumo"}));
  EXPECT_EQ(shown("Hello سالم", "Latin"), inRow({"Hello", "سالم"}));

  const TextStyle left{.horizontal = HorizontalAlign::Left};
  // The box is one unit wider than the first word, so the second must wrap. Despite the left
  // alignment, the Arabic line starts at the right edge.
  const TextLayout wrapped = LayOut("مرحبا هو", left, {Width("مرحبا") + 1, 200}, "Arabic");
  EXPECT_EQ(Indices(wrapped), inRow({"مرحبا", "هو"}));
  EXPECT_GT(wrapped.glyphs.back().origin.x, Width("مرحبا") / 2) << "the short line is flush right";
}

TEST_F(TextLayoutTest, BreaksLinesWhereTheLanguageAllows) {
  // The box is as wide as the second text, and the lengths count glyphs without spaces: "one two
  // three" has 11.
  const struct {
    std::string_view text;
    std::string_view asWideAs;
    std::vector<int> lengths;
  } cases[] = {
      {"one two three", "one two three", {11}},
      {"one two   three", "one two", {6, 5}},
      {"one\ntwo", "one two", {3, 3}},
      {"a 10\u00A0kg", "a 10 k", {1, 4}},
      {"a 100<sprite=Ui/coin>", "a 100 .", {1, 3}},
      {"mmmmmmm", "mmm.", {3, 3, 1}},
      {"mm", "", {1, 1}},
      {"あいうえお", "あいう", {3, 2}},
      {"あいう。お", "あいう", {2, 3}},
  };
  // The no-break space takes 10 down together with kg, although 10 alone would fit above. The
  // sprite stays with its number. With no width at all a line still takes one glyph, and う moves
  // down with the full stop, which may not begin a line.
  for (const auto& [text, asWideAs, lengths] : cases) {
    EXPECT_EQ(LineLengths(LayOut(text, {}, {Width(asWideAs), 500})), lengths) << text;
  }
  EXPECT_EQ(LayOut("one two three", {.wrap = false}, {10, 10}).lineCount, 1);
  // The empty line counts here, though it has no glyphs.
  EXPECT_EQ(LayOut("a\n\nb").lineCount, 3);
  EXPECT_EQ(LayOut("").extent, Vec2(0));
}

TEST_F(TextLayoutTest, LinesNeverTouchAtTheGamesSpacings) {
  const struct {
    const char* family;
    float spacing;
    std::string above;
    std::string below;
  } cases[] = {
      {"Latin", 0.7f, "gjç", "ÄÉİ"},   {"Latin", 0.7f, "ỵệg", "ẲỂẪ"},      {"Russian", 1, "друЩ", "ЙЁ"},
      {"Ukrainian", 1.2f, "дЩ", "ЇҐ"}, {"Arabic", 0.8f, "في جميع", "أكل"}, {"Japanese", 1.2f, "農場", "野菜"},
  };
  for (const auto& [family, spacing, above, below] : cases) {
    const TextStyle style{.size = 100, .lineSpacing = spacing, .bold = true};
    const TextLayout layout = LayOut(fmt::format("{}\n{}", above, below), style, kWide, family);
    // The upper text laid out alone tells how many glyphs belong to the first line, and so where
    // the second begins in the list.
    const size_t split = LayOut(above, style, kWide, family).glyphs.size();
    const std::span glyphs(layout.glyphs);
    // From the lowest ink above to the highest ink below; a negative gap would mean that the lines
    // overlap.
    const float gap = InkBox(glyphs.first(split), 100).min.y - InkBox(glyphs.subspan(split), 100).max.y;
    EXPECT_GT(gap, 3) << above;
    EXPECT_LT(gap, 45) << above;
  }

  const auto pitch = [&](float spacing) {
    const TextLayout layout = LayOut("a\na", {.lineSpacing = spacing});
    return layout.glyphs[0].origin.y - layout.glyphs[1].origin.y;
  };
  // The distance between lines has no fixed part, so twice the spacing gives twice the distance.
  EXPECT_NEAR(pitch(1.4f), 2 * pitch(0.7f), 0.01f);
}

TEST_F(TextLayoutTest, AlignsTheInk) {
  const Vec2 box(300, 200);
  for (const char* family : {"Latin", "Arabic", "Japanese"}) {
    const Vec2 center = InkBox(LayOut("80", {.size = 100}, box, family)).Center();
    EXPECT_LT(glm::distance(center, box / 2.0f), 1.5f) << family;
  }
  const Rect topLeft = InkBox(LayOut("80", {.horizontal = HorizontalAlign::Left, .vertical = VerticalAlign::Top}, box));
  // The ink may start 0 to 4 units from the left edge and end at a height of 190 to 200 in a box
  // 200 high.
  EXPECT_NEAR(topLeft.min.x, 2, 2);
  EXPECT_NEAR(topLeft.max.y, 195, 5);
  // The space at the end must not push the ink away from the right edge.
  const Rect bottomRight =
      InkBox(LayOut("80 ", {.horizontal = HorizontalAlign::Right, .vertical = VerticalAlign::Bottom}, box));
  EXPECT_NEAR(bottomRight.max.x, 298, 2);
  EXPECT_NEAR(bottomRight.min.y, 5, 5);
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeededAndAllowed) {
  const std::string_view text = "Plumo would like an apple";
  const TextStyle style{.size = 40, .minSize = 10};
  // At 60 percent of its one-line width the text needs two lines. The height is then asked for
  // that same width, so the box just fits and nothing may shrink.
  const float width = PreferredTextWidth(Family("Latin"), text, style) * 0.6f;
  const Vec2 preferred(width, PreferredTextHeight(Family("Latin"), text, style, width));
  EXPECT_EQ(LayOut(text, style, preferred).size, 40);
  EXPECT_EQ(LayOut(text, style, preferred).lineCount, 2);

  const Vec2 box(200, 60);
  const TextLayout shrunk = LayOut(text, style, box);
  // Equal to its own intersection with the box, the ink lies wholly inside.
  EXPECT_EQ(InkBox(shrunk).Intersection({{}, box}), InkBox(shrunk));
  // One unit larger is already too high, so the text shrank by no more than needed.
  EXPECT_GT(LayOut(text, {.size = shrunk.size + 1}, box).extent.y, box.y);

  // The smallest size holds even where the text cannot fit.
  EXPECT_EQ(LayOut(text, style, {5, 5}).size, 10);
  EXPECT_EQ(LayOut("Gewächshaus", style, {150, 500}).lineCount, 1) << "shrinking comes before splitting a word";
}

TEST_F(TextLayoutTest, SpritesAndBoldTakeTheirOwnRoom) {
  const TextLayout layout = LayOut("8<sprite=Ui/coin><b>8</b>");
  ASSERT_EQ(layout.glyphs.size(), 2u);
  ASSERT_EQ(layout.sprites.size(), 1u);
  const Rect normal = InkBox(layout.glyphs[0], layout.size);
  const Rect bold = InkBox(layout.glyphs[1], layout.size);
  const PlacedSprite& coin = layout.sprites[0];
  EXPECT_EQ(coin.path, "Ui/coin");
  EXPECT_LT(normal.max.x, coin.box.min.x);
  EXPECT_LT(coin.box.max.x, bold.min.x);
  EXPECT_NEAR(coin.box.Center().y, normal.Center().y, 0.5f);
  EXPECT_GT(bold.Size().x, normal.Size().x + 1);
}

}  // namespace
}  // namespace plumopal::test

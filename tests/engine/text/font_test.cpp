/*
 * Checks how fonts cope with damaged files and with being released. A private assets folder gets
 * one good family and face, and broken files are added to it, so each test decides which fallbacks
 * can be read.
 */
#include <gmock/gmock.h>

#include "engine/base/missing.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_fixture.h"

namespace plumopal::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class FontTest : public TextFixture {
 protected:
  /// Restarts with assets that hold the Latin family, its first face and nothing else.
  const TempFolder& UseCopyOfLatin() {
    // Both files are read before the assets are swapped, while the real ones can still be found.
    const std::string family = Resources::ReadFile("Fonts/Latin", {".json"}).value();
    face = Resources::ReadFile("Fonts/Faces/comfortaa_bold", {".ttf"}).value();
    const TempFolder& assets = UseOwnAssets();
    assets.Write("Fonts/Latin.json", family);
    assets.Write("Fonts/Faces/comfortaa_bold.ttf", face);
    return assets;
  }

  std::string face;
};

TEST_F(FontTest, ADamagedFallbackIsReadOnlyWhenNeededAndLoggedOnce) {
  UseCopyOfLatin().Write("Fonts/Faces/lemonada_regular.otf", "not a font");
  // The seven are H, i, the comma, 5, Ё, ж and the exclamation mark; spaces and the sprite give no
  // glyph.
  EXPECT_EQ(LayOut("Hi, 5 Ёж!<sprite=Ui/coin>").glyphs.size(), 7u);
  EXPECT_THAT(log.Problems(), IsEmpty());

  // A readable fallback that lacks the Arabic letter: each occurrence still gets a glyph, and
  // laying it out again logs nothing new.
  ownAssets->Write("Fonts/Faces/maruberi.ttf", face);
  EXPECT_EQ(LayOut("aعع").glyphs.size(), 3u);
  LayOut("ع");
  EXPECT_THAT(log.Problems(), ElementsAre(HasSubstr("lemonada_regular"), HasSubstr("U+0639")));
}

TEST_F(FontTest, SurvivesAFamilyWithNoReadableFaceAndADamagedDescription) {
  const TempFolder& assets = UseCopyOfLatin();
  assets.Write("Fonts/Faces/comfortaa_bold.ttf", face.substr(0, 100));
  EXPECT_THAT(LayOut("Hello there", {.minSize = 8}, {20, 20}).glyphs, IsEmpty());

  assets.Write("Fonts/Broken.json", R"({"lineHeight": "tall"})");
  EXPECT_EQ(Resources::Load<Font>("Fonts/Broken"), nullptr);
  EXPECT_THAT(Missing::All(), testing::Contains("font Fonts/Broken"));
}

TEST_F(FontTest, TheAtlasKeepsItsGlyphsWhileNobodyHoldsTheFont) {
  GlyphAtlas atlas(256);
  const Rect uv = atlas.Quads(LayOut("a")).at(0).uv;
  // Clears the growth so far, so that the later call reports only what the second glyph caused.
  atlas.TakeGrowth();
  Resources::ReleaseUnused();
  EXPECT_NE(atlas.Quads(LayOut("b")).at(0).uv, uv);
  // The atlas may have grown for the new glyph.
  const Vec2 growth = atlas.TakeGrowth();
  EXPECT_EQ(atlas.Quads(LayOut("a")).at(0).uv, (Rect{uv.min * growth, uv.max * growth}));
}

}  // namespace
}  // namespace plumopal::test

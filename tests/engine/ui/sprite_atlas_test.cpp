#include "engine/ui/sprite_atlas.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/sprite.h"
#include "support/picture_test.h"

namespace plumopal::test {
namespace {

TEST(SpriteAtlasTest, ASpriteTooLargeForTheAtlasKeepsNoLargerTextureThanItIsDrawnAt) {
  SpriteAtlas atlas;
  // Odd sides, so that the halving rounds up.
  const auto sprite = std::make_shared<Sprite>(Bitmap::Filled(1201, 601, Color::Hex(0x3366CC)));
  const struct {
    float shrink;
    Vec2 size;
  } cases[] = {
      {2, {601, 301}},      // the GPU would sample its half-size level
      {1.7f, {601, 301}},   // a little nearer: the GPU still would
      {1.3f, {1201, 601}},  // nearer than the half size can serve: made anew, whole
      {2, {1201, 601}},     // and kept so, rather than made again and again as it moves
  };
  for (const auto& step : cases) {
    SCOPED_TRACE(step.shrink);
    const SpriteAtlas::Region region = atlas.Find(sprite, step.shrink);
    ASSERT_NE(region.texture, nullptr);
    EXPECT_EQ(region.texture->Size(), step.size);
    EXPECT_EQ(region.uv, (Rect{{0, 0}, {1, 1}}));
  }
}

using SpriteAtlasGrowthTest = PictureTest;

TEST_F(SpriteAtlasGrowthTest, GrowsByWhatItNeedsAndWhatItHoldsStaysWhereItsCoordinatesPoint) {
  SpriteAtlas atlas;
  // Four to a shelf, each 102 rows high with its rim: the seventh shelf ends at row 714.
  constexpr int kSprites = 4 * 7;
  std::vector<std::shared_ptr<Sprite>> sprites;
  sprites.reserve(kSprites);
  for (int index = 0; index < kSprites; ++index) {
    sprites.push_back(std::make_shared<Sprite>(Bitmap::Filled(500, 100, Color::Hex(0x3366CC))));
  }
  const SpriteAtlas::Region first = atlas.Find(sprites.front(), 1);
  const Vec2 firstSize = first.texture->Size();
  Vec2 growth(1);
  for (const auto& sprite : sprites) {
    atlas.Find(sprite, 1);
    growth *= atlas.TakeGrowth();
  }
  const SpriteAtlas::Region again = atlas.Find(sprites.front(), 1);
  EXPECT_EQ(again.texture, first.texture);
  EXPECT_EQ(firstSize, Vec2(2048, 512));
  EXPECT_EQ(again.texture->Size(), Vec2(2048, 768));
  EXPECT_NEAR(again.uv.min.y, first.uv.min.y * growth.y, 1e-6f);
  EXPECT_NEAR(again.uv.max.y, first.uv.max.y * growth.y, 1e-6f);
  EXPECT_EQ(again.uv.max.x, first.uv.max.x);
}

TEST(BitmapTest, HalvingAveragesEachTwoByTwoAndRepeatsTheLastColumnAndRow) {
  // One row of three grey levels over another: the odd column pairs with itself.
  Bitmap bitmap{.width = 3, .height = 2, .channels = 1, .pixels = {0, 100, 200, 40, 60, 80}};
  const Bitmap half = bitmap.Halved();
  EXPECT_EQ(half.width, 2);
  EXPECT_EQ(half.height, 1);
  EXPECT_EQ(half.pixels, (std::vector<std::uint8_t>{50, 140}));
}

}  // namespace
}  // namespace plumopal::test

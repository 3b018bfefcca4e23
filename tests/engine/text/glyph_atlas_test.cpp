/*
 * Checks that glyph shapes are placed, handed over and looked up correctly in the atlas. A helper
 * replays the patches into a plain byte array and samples it as a shader would, so the edges can
 * be compared with the font's outlines. Taking patches or growth clears them in the atlas, so the
 * order of calls matters.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/text/distance_field.h"
#include "engine/text/text_fixture.h"

namespace plumopal::test {
namespace {

/// The atlas's picture as the GPU holds it, from the patches handed over so far, as high as it may grow.
struct Uploaded {
  explicit Uploaded(const GlyphAtlas& atlas)
      : atlas(atlas), side(atlas.Side()), texels(static_cast<size_t>(side) * side) {}

  // Call this after the quads are made and before sampling, since new glyphs exist only in patches
  // not yet taken.
  void Take(GlyphAtlas& atlas) {
    for (const GlyphAtlas::Patch& patch : atlas.TakePatches()) {
      ASSERT_EQ(patch.values.size(), static_cast<size_t>(patch.size.x) * patch.size.y);
      ASSERT_TRUE(glm::all(glm::greaterThanEqual(patch.corner, glm::ivec2(0))));
      ASSERT_TRUE(glm::all(glm::lessThanEqual(patch.corner + patch.size, glm::ivec2(side))));
      for (int row = 0; row < patch.size.y; ++row) {
        // A patch's rows are packed tightly but land in rows as long as the atlas side, so they
        // are copied one by one.
        std::copy_n(&patch.values[static_cast<size_t>(row) * patch.size.x], patch.size.x,
                    &texels[static_cast<size_t>(patch.corner.y + row) * side + patch.corner.x]);
      }
    }
  }

  /// How far the point is inside the quad's shape, in layout units, read from the texels as a shader would.
  float DepthAt(const GlyphQuad& quad, Vec2 point) const {
    const Vec2 uv = glm::mix(quad.uv.min, quad.uv.max, (point - quad.box.min) / quad.box.Size());
    // Texel centres lie at halves: a point at 10.5 texels becomes 10.0 and reads texel 10 alone,
    // with weight 0.
    const Vec2 position = uv * Vec2(side, atlas.Height()) - 0.5f;
    const glm::ivec2 corner(position);
    const Vec2 weight = position - Vec2(corner);
    const auto along = [&](int row) {
      const size_t index = row * side + corner.x;
      return Lerp<float>(texels[index], texels[index + 1], weight.x) / 255;
    };
    // The stored value at the quad's edge becomes zero, and the sharpness turns the rest into
    // layout units, positive inside the shape and negative outside.
    return (Lerp(along(corner.y), along(corner.y + 1), weight.y) - quad.edge) * quad.sharpness;
  }

  // Held by reference because sampling needs the height at that moment, so the atlas must outlive
  // this object.
  const GlyphAtlas& atlas;
  // Declared before the texels, whose number is computed from it during construction.
  int side;
  std::vector<uint8_t> texels;
};

using GlyphAtlasTest = TextFixture;

TEST_F(GlyphAtlasTest, EdgesLieWhereTheGlyphAndItsOutlineEnd) {
  GlyphAtlas atlas;
  Uploaded uploaded(atlas);
  for (const float size : {16.0f, 200.0f}) {
    const TextLayout layout = LayOut("L", {.size = size});
    const PlacedGlyph& glyph = layout.glyphs.at(0);
    const std::vector<OutlineEdge> outline = glyph.face->Outline(glyph.index);
    // Nothing of the shape lies above its highest point, so going straight up from there the
    // distance grows exactly by the way gone.
    const Vec2 top = std::ranges::max(outline, {}, [](const OutlineEdge& edge) { return edge.to.y; }).to;
    for (const float width : {0.0f, 0.1f, GlyphAtlas::kMaxOutline}) {
      const GlyphQuad quad = atlas.Quads(layout, width * size).at(0);
      uploaded.Take(atlas);
      // Outline, weight and width are in shares of the font size: at size 200 a width of 0.1 moves
      // the edge up by 20 units.
      const Vec2 onEdge = glyph.origin + (top + Vec2(0, glyph.weight + width)) * size;
      const Vec2 beyond = onEdge + Vec2(0, 0.03f * size);
      ASSERT_TRUE(quad.box.Contains(beyond));
      EXPECT_NEAR(uploaded.DepthAt(quad, onEdge) / size, 0, 0.003f);
      EXPECT_NEAR(uploaded.DepthAt(quad, beyond) / size, -0.03f, 0.003f);
    }
  }
}

TEST_F(GlyphAtlasTest, StoresAGlyphOnceAndHandsItOverOnceWhereItsQuadsLook) {
  GlyphAtlas atlas(256);
  std::vector<Rect> placed;
  for (const char* text : {"a.", "Ẳg農", "-eع"}) {
    const std::vector<GlyphQuad> quads = atlas.Quads(LayOut(text));
    const std::vector<GlyphAtlas::Patch> patches = atlas.TakePatches();
    // One patch for each quad means that no glyph of this text was stored before.
    ASSERT_EQ(patches.size(), quads.size()) << text;
    // Read after the quads are made, since making them may raise the height their coordinates
    // refer to.
    const Vec2 texels(256, atlas.Height());
    for (std::size_t i = 0; i < patches.size(); ++i) {
      const Rect patch{Vec2(patches[i].corner), Vec2(patches[i].corner + patches[i].size)};
      EXPECT_TRUE(patch.Contains(quads[i].uv.min * texels) && patch.Contains(quads[i].uv.max * texels))
          << text << " " << i;
      for (const Rect& other : placed) EXPECT_TRUE(patch.Intersection(other).IsEmpty()) << text << " " << i;
      placed.push_back(patch);
    }
  }
  // The letters a, g and e are all stored by now, so bold, another size and an outline must reuse
  // them.
  atlas.Quads(LayOut("<b>age</b>", {.size = 90}), 5);
  EXPECT_TRUE(atlas.TakePatches().empty());
}

TEST_F(GlyphAtlasTest, AGrowingAndThenFullAtlasKeepsThisFramesGlyphsAndStartsAfreshInTheNext) {
  GlyphAtlas atlas(256);
  EXPECT_EQ(atlas.Height(), 64);
  const Rect first = atlas.Quads(LayOut("A")).at(0).uv;
  atlas.TakeGrowth();
  const int heightBefore = atlas.Height();
  atlas.StartFrame();
  EXPECT_EQ(atlas.Generation(), 0);

  const std::vector<GlyphQuad> quads = atlas.Quads(LayOut("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), 99);
  // Glyphs that find no room are left out, instead of replacing those already placed in this
  // frame.
  EXPECT_LT(quads.size(), 26u);
  EXPECT_EQ(atlas.Height(), 256);
  const Vec2 growth = atlas.TakeGrowth();
  // Coordinates are shares of the height, so growth shrinks them: from 64 to 256 texels, 0.8
  // becomes 0.2.
  EXPECT_EQ(growth, Vec2(1, heightBefore / 256.0f));
  EXPECT_EQ(atlas.Quads(LayOut("A")).at(0).uv, (Rect{first.min * growth, first.max * growth}))
      << "the glyph placed before stays where it was";
  for (size_t i = 0; i < quads.size(); ++i) {
    EXPECT_TRUE((Rect{{0, 0}, {1, 1}}).Contains(quads[i].uv.max));
    for (size_t j = 0; j < i; ++j) EXPECT_TRUE(quads[i].uv.Intersection(quads[j].uv).IsEmpty());
  }

  // Only a new frame may drop the old glyphs. The generation then goes up, and letters from the
  // end of the alphabet fit again.
  atlas.StartFrame();
  EXPECT_EQ(atlas.Generation(), 1);
  EXPECT_EQ(atlas.Quads(LayOut("WXYZ")).size(), 4u);
}

TEST(DistanceField, OverlappingContoursLeaveNoSeam) {
  // Turns each span into a closed box half a unit high; the modulo joins the last corner to the
  // first.
  const auto boxes = [](std::initializer_list<std::pair<float, float>> spans) {
    std::vector<OutlineEdge> edges;
    for (const auto& [left, right] : spans) {
      const Vec2 corners[] = {{left, 0}, {left, 0.5f}, {right, 0.5f}, {right, 0}};
      for (int i = 0; i < 4; ++i) edges.push_back({corners[i], corners[(i + 1) % 4]});
    }
    return MakeDistanceField(edges).values;
  };
  const std::vector<uint8_t> whole = boxes({{0, 1}});
  // Makes sure the shape has an inside at full value, so the comparison below is not between two
  // empty pictures.
  ASSERT_EQ(std::ranges::max(whole), 255);
  // The boxes share the part from 0.375 to 0.625, and the sides lying inside the other box must
  // leave no trace.
  EXPECT_EQ(boxes({{0, 0.625f}, {0.375f, 1}}), whole);
}

}  // namespace
}  // namespace plumopal::test

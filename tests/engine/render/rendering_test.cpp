/*
 * Draws small scenes and compares single pixels, triangle counts or decoded bitmaps with values
 * worked out by hand. It covers blending, materials, skinning, painting into textures, smoothing,
 * particles, shadows and the reading of picture files. Most tests add squares, change a material
 * or a pose, and call ColorAt with a point in world units, where one unit is 10 pixels and the
 * view reaches 5 units from the centre. Tests of damaged input also count the problems logged,
 * since a failure has to be reported once and must not stop the drawing.
 */
#include "engine/render/rendering.h"

#include <algorithm>
#include <array>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/missing.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/draw_queue.h"
#include "engine/render/edge_smoother.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/sprite.h"
#include "support/picture_test.h"
#include "support/temp_folder.h"

namespace plumopal::test {
namespace {

using RenderingTest = PictureTest;

TEST_F(RenderingTest, BlendsFromBackToFrontAndLeavesOutWhatCannotBeSeen) {
  AddSquare({0, 0, 1}, 2, kRed.WithAlpha(0.5f), gl::Blend::Alpha);
  AddSquare({0, 0, 2}, 2, kGreen.WithAlpha(0.5f), gl::Blend::Alpha);
  AddSquare({0, 0, 3}, 2, kBlue);
  AddSquare({0, 0, 4}, 2, kWhite, gl::Blend::Alpha);
  AddSquare({0, 0, 0}, 2, kWhite).Owner().SetRotation(AngleAxis(180, kUp));
  // Blue is the opaque base. Half green over it gives (0, 0.5, 0.5), and half red over that gives
  // (0.5, 0.25, 0.25). Red was added before green, so drawing in the order of adding would give
  // (0.25, 0.5, 0.25). White at z = 4 is hidden by blue, and the turned square shows its back,
  // which is not drawn.
  EXPECT_THAT(ColorAt(0, 0), Shows({0.5f, 0.25f, 0.25f}));

  const int triangles = Rendering::DrawFrame().triangles;
  // It spans x from 6 to 8, wholly outside the view, and so must not add to the triangles.
  AddSquare({7, 0, 0}, 2, kWhite);
  EXPECT_EQ(Rendering::DrawFrame().triangles, triangles);

  // A negative scale reverses the winding of the triangles, so the choice of the front face has to
  // be reversed with it.
  AddSquare({3, 3, 0}, 2, kRed).Owner().SetLocalScale({-2, 2, 2});
  EXPECT_THAT(ColorAt(3, 3), Shows(kRed)) << "a mirrored thing still shows its front";
}

TEST_F(RenderingTest, ACurveChangesOnlyItsOwnRenderersMaterial) {
  MeshRenderer& left = AddSquare({-2, 0, 0}, 2, kWhite);
  AddSquare({2, 0, 0}, 2, kBlack).SetMaterial(left.SharedMaterial());
  // Both squares share one material until this write, which has to give the left one its own copy
  // first.
  left.FindProperty("color.g")->set(0);

  EXPECT_THAT(ColorAt(-2, 0), Shows({1, 0, 1}));
  EXPECT_THAT(ColorAt(2, 0), Shows(kWhite));
}

TEST_F(RenderingTest, TheTintDimsEveryShaderThatIsNotUnlit) {
  Material& material = AddSquare({}, 4, kWhite).OwnMaterial();
  material.SetTexture("lightmap", std::make_shared<Texture>(Bitmap::Filled(1, 1, kWhite * 0.8f)));
  material.SetTexture(Material::kBaseMap, std::make_shared<Texture>(Bitmap::Filled(1, 1, kWhite)));
  material.SetFloat("gloss", 0.5f);
  Scene().Add<Lighting>({.tint = kBlue});

  for (const char* shader : {"baked", "lit", "plush"}) {
    material.Settings().shader = shader;
    const Color color = ColorAt(0, 0);
    EXPECT_EQ(color.r, 0) << shader;
    EXPECT_GT(color.b, 0.7f) << shader;
  }
  EXPECT_THAT(Missing::All(), ::testing::IsEmpty());
}

TEST_F(RenderingTest, AFloatThatAMaterialLeavesUnsetIsZeroWhateverWasDrawnBeforeIt) {
  // The key light straight from the eye puts the highlight where it is read.
  Scene().Add<Lighting>({.toKey = {0, 0, -1}});
  float y = -2.5f;
  for (const auto& [parameter, value] : {std::pair{"gloss", 0.3f}, {"_OcclusionStrength", 1.0f}}) {
    const Material::Setup grey{.shader = "lit", .color = kWhite * 0.6f};
    AddSquare({2, y, 0}, 2, kWhite).OwnMaterial().Settings() = grey;
    const Color alone = ColorAt(2, y);

    Material& earlier = AddSquare({-2, y, 0}, 2, kWhite).OwnMaterial();
    earlier.Settings() = grey;
    // The lower order has this square drawn first, so its value is the one a shader program could
    // still hold when the grey square follows.
    earlier.Settings().order = -1;
    earlier.SetFloat(parameter, value);
    // The value must visibly change the earlier square, or the next check would pass without
    // proving anything.
    EXPECT_THAT(ColorAt(-2, y), ::testing::Not(Shows(alone))) << parameter;
    EXPECT_THAT(ColorAt(2, y), Shows(alone)) << parameter;
    y += 5;
  }
}

TEST_F(RenderingTest, ThePictureAndTheBakedPoseFollowBonesAndMorphs) {
  Mesh mesh = Mesh::Quad();
  mesh.bones = {{.name = "hips"}, {.name = "head"}};
  // Each corner follows both bones equally. With hips at 0 and head at x = 6 the square is drawn
  // around x = 3, although its own object stands out of view at x = 20.
  mesh.skin.assign(4, {.bones = {0, 1}, .weights = {0.5f, 0.5f, 0, 0}});
  mesh.morphs = {{"tall", {{1, {0, 4, 0}}, {2, {0, 4, 0}}}}};
  mesh.FitBounds();
  Object& hat = Scene().AddChild("hat");
  hat.SetPosition({20, 0, 0});
  auto& renderer = hat.Add<SkinnedMeshRenderer>(
      {std::make_shared<Mesh>(mesh), {std::make_shared<Material>(Material::Setup{.shader = "unlit"})}});
  Scene().AddChild("hips").AddChild("head").SetPosition({6, 0, 0});
  renderer.BindBones(Scene());

  EXPECT_THAT(ColorAt(3, 0), Shows(kWhite));
  EXPECT_THAT(ColorAt(3, 2), Shows(kBlack));
  renderer.FindProperty("morph.tall")->set(0.5f);
  EXPECT_THAT(ColorAt(3, 2), Shows(kWhite));
  // The corner starts at (0.5, 0.5), the bones move it by 3, and half of the morph's 4 lifts it by
  // 2. The baked pose is in the hat's own space, so ToWorld has to bring it back from x = 20.
  EXPECT_LT(glm::distance(hat.ToWorld(renderer.BakePose()->positions[2]), Vec3(3.5f, 2.5f, 0)), 1e-4f);
}

TEST_F(RenderingTest, WhatIsPaintedInUndrawnFramesShowsLater) {
  const auto canvas = std::make_shared<RenderTexture>(64, 64);
  const LayerMask paint = LayerMask::Named("Paint");
  AddCamera({.layers = paint, .order = -1, .clear = Camera::Clear::Nothing, .target = canvas});
  camera->Settings().layers = ~paint;
  // At size 10 the canvas fills the view exactly, so what the brush paints at a point is later
  // read at the same point.
  AddSquare({}, 10, kWhite).OwnMaterial().SetTexture(Material::kBaseMap, canvas);
  MeshRenderer& brush = AddSquare({-3, 3, 0}, 2, kWhite);
  brush.Owner().SetLayer(paint);

  brush.OwnMaterial().Settings().color = {1, 1, 0};
  RunFrames();
  brush.Owner().SetPosition({3, -3, 0});
  brush.OwnMaterial().Settings().color = {0, 1, 1};
  RunFrames();
  // Multiplying by magenta turns the yellow stroke red and the cyan one blue. Both colours come
  // out right only if each stroke was painted in its own frame and the multiplication came after
  // them.
  canvas->Paint(Material({.shader = "unlit", .color = {1, 0, 1}, .blend = gl::Blend::Multiply}));

  EXPECT_EQ(Camera::Main(), camera);
  EXPECT_THAT(ColorAt(-3, 3), Shows(kRed));
  EXPECT_THAT(ColorAt(3, -3), Shows(kBlue));
  canvas->Clear(kGreen);
  EXPECT_THAT(ColorAt(-3, 3), Shows(kGreen));
}

TEST_F(RenderingTest, BothWaysOfSmoothingSoftenEdgesAndNothingElse) {
  AddSquare({}, 6, kWhite).Owner().SetRotation(AngleAxis(20, kForward));
  Rendering::DrawFrame();

  for (const auto method : {EdgeSmoother::Method::Filter, EdgeSmoother::Method::Multisample}) {
    EdgeSmoother smoother(method);
    smoother.Begin({kSide, kSide});
    gl::ClearColor(kBlack);
    gl::ClearDepthAndStencil();
    DrawQueue(*camera).Draw();
    smoother.Finish({{}, Vec2(kSide)});

    const Bitmap frame = Rendering::ReadFrame();
    int greys = 0;
    // Counts pixels with red between 0.1 and 0.9. A hard edge of white on black has none, and
    // blurring beyond the outline would give too many.
    for (int i = 0; i < kSide * kSide; ++i) greys += std::abs(frame.At(i % kSide, i / kSide).r - 0.5f) < 0.4f;
    // The outline is 240 pixels long.
    EXPECT_GT(greys, 100);
    EXPECT_LT(greys, 480);
  }
}

TEST_F(RenderingTest, ParticlesAreBornFallAndDie) {
  Object& object = Scene().AddChild("effect");
  auto& particles = object.Add<ParticleSystem>({.burst = 5,
                                                .rate = 10,
                                                .duration = 0.55f,
                                                .life = {2},
                                                .speed = {0},
                                                .gravity = 8,
                                                .size = {2},
                                                .colors = {kRed}});
  // The object moves after the system was added, so particles have to be born where it stands when
  // they appear.
  object.SetPosition({2, 2, 0});

  RunSeconds(1);
  // Five come in the burst and five more at 0.1 s intervals within the 0.55 s. The last is born at
  // about 0.5 s and lives for 2 s, so none is left after three seconds.
  EXPECT_EQ(particles.Count(), 10);
  EXPECT_FALSE(particles.IsPlaying());
  // The burst has fallen 8 / 2 * 1 * 1 = 4 units, from y = 2 to -2. The youngest have fallen about
  // 1, so nothing reaches up to y = 3.
  EXPECT_THAT(ColorAt(2, -2), Shows(kRed));
  EXPECT_THAT(ColorAt(2, 3), Shows(kBlack));
  RunSeconds(2);
  EXPECT_EQ(particles.Count(), 0);
}

TEST_F(RenderingTest, AShadowFollowsItsCasterAndFadesAsItRises) {
  camera->Settings().background = kWhite;
  camera->Owner().SetPosition({0, 10, 0});
  camera->Owner().SetRotation(AngleAxis(90, kRight));
  Object& caster = Scene().AddChild("caster");
  Scene().Add<BlobShadow>({.caster = caster, .size = {6, 6}, .fadeHeight = 4, .color = kBlack});

  for (const float height : {0.0f, 2.0f, 4.0f}) {
    caster.SetPosition({2, height, 1});
    // The shadow is black under a caster on the ground and gone at the fade height of 4, so over
    // white the brightness is height / 4.
    EXPECT_NEAR(ColorAt(2, 1).r, height / 4, 0.03f);
    EXPECT_THAT(ColorAt(-2, 1), Shows(kWhite));
  }
}

TEST_F(RenderingTest, APictureDrawnMuchSmallerShowsTheMeanOfItsPixels) {
  // Red and blue columns, of a size that halves unevenly: any level below the first is all purple.
  Bitmap stripes = Bitmap::Filled(161, 81, kRed);
  for (std::size_t pixel = 0; pixel < stripes.pixels.size() / 4; ++pixel) {
    // The column has to be taken first: rows are 161 pixels long, so the parity of the plain index
    // would shift by one in each row and make a chequerboard.
    if (pixel % 161 % 2 == 1)
      std::ranges::copy(std::array<std::uint8_t, 4>{0, 0, 255, 255}, &stripes.pixels[4 * pixel]);
  }
  auto texture = std::make_shared<Texture>(stripes);
  AddSquare({-2, 0, 0}, 2, kWhite).OwnMaterial().SetTexture(Material::kBaseMap, texture);

  const Color left = ColorAt(-2, 0);
  EXPECT_THAT(left, Shows({left.r, 0, left.r}));
  EXPECT_GT(left.r, 0.2f);

  // The smaller levels have to be replaced as well: 40 pixels are shown on 20, so a level left
  // from the stripes would still show purple.
  texture->Replace(Bitmap::Filled(40, 24, kGreen));
  EXPECT_THAT(ColorAt(-2, 0), Shows(kGreen)) << "a smaller picture in its place";
}

TEST_F(RenderingTest, PicturesSurviveAPngAndDamagedOnesAreRefused) {
  AddSquare({0, 3, 0}, 2, kRed);
  Rendering::DrawFrame();
  const std::string png = Rendering::ReadFrame().EncodePng();
  // The square's centre at (0, 3) is 50 pixels from the left and 50 + 3 * 10 = 80 from the bottom.
  EXPECT_THAT(Bitmap::Decode(png).At(50, 80), Shows(kRed));

  for (const std::string& damaged : {std::string(), std::string("GIF89a"), png.substr(0, png.size() / 2)}) {
    EXPECT_EQ(Sprite::FromBytes(damaged, "poster"), nullptr);
  }
  EXPECT_EQ(log.Problems().size(), 3u);
}

TEST_F(RenderingTest, AJpegComesBottomRowFirstAndOpaque) {
  // Red above, blue below, as SDL writes it: top row first.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 0, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // A row may be padded beyond its 48 bytes, so the address is worked out from the pitch and
      // not from the width.
      std::uint8_t* pixel =
          static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y * surface->pitch + x * 3);
      pixel[0] = y < 8 ? 255 : 0;
      pixel[1] = 0;
      pixel[2] = y < 8 ? 0 : 255;
    }
  }
  const TempFolder folder;
  ASSERT_EQ(IMG_SaveJPG(surface.get(), (folder.Path() / "photo.jpg").c_str(), 95), 0);

  const Bitmap photo = Bitmap::Decode(folder.Read("photo.jpg"));
  EXPECT_EQ(photo.pixels.size(), 16u * 16 * 4);
  // Rows 2 and 13 lie well away from the border between the colours, where JPEG compression would
  // mix them.
  EXPECT_THAT(photo.At(8, 2), Shows(kBlue));
  EXPECT_THAT(photo.At(8, 13), Shows(kRed));
}

TEST_F(RenderingTest, ATextureKeptAsItsFileShowsItsPictureAndADamagedOneItsMaterial) {
  const std::string png = Bitmap::Filled(8, 4, kGreen).EncodePng();
  const auto whole = Texture::FromFile(png, {}, "whole");
  // The cut takes the end of the file and leaves the PNG header, which holds the size, so the
  // damage comes to light only when the pixels are decoded for drawing.
  const auto damaged = Texture::FromFile(png.substr(0, png.size() - 20), {}, "cut");
  EXPECT_EQ(damaged->Size(), Vec2(8, 4)) << "its size is known before it is decoded";

  AddSquare({-2, 0, 0}, 2, kWhite).OwnMaterial().SetTexture(Material::kBaseMap, whole);
  AddSquare({2, 0, 0}, 2, kWhite).OwnMaterial().SetTexture(Material::kBaseMap, damaged);
  EXPECT_THAT(ColorAt(-2, 0), Shows(kGreen));
  EXPECT_THAT(ColorAt(2, 0), Shows(kWhite));
  EXPECT_EQ(log.Problems().size(), 1u);
  EXPECT_THAT(ColorAt(2, 0), Shows(kWhite)) << "and it is not decoded again";
  EXPECT_EQ(log.Problems().size(), 1u);
  EXPECT_THAT(Missing::All(), ::testing::ElementsAre("texture cut"));
}

}  // namespace
}  // namespace plumopal::test

/*
 * Checks that scenery, which a software renderer may draw once and keep as a backdrop, always
 * looks as if it were drawn live. The tests let a room come to rest over a few frames, change
 * something, and then read pixels, count draw calls or see whether resources have been let go.
 * RunFrames advances the scene and Rendering::DrawFrame draws it, so a test can also let objects
 * go without drawing in between.
 */
#include <functional>
#include <memory>

#include "engine/render/lighting.h"
#include "engine/render/render_texture.h"
#include "engine/render/rendering.h"
#include "support/picture_test.h"

namespace plumopal::test {
namespace {

/// A blue wall with a red poster on it at (2, 2).
class BackdropTest : public PictureTest {
 protected:
  static MeshRenderer& AddScenery(const Vec3& position, float size, Color color) {
    MeshRenderer& square = AddSquare(position, size, color);
    square.OwnMaterial().Settings().shader = "baked";
    square.OwnMaterial().Settings().isScenery = true;
    return square;
  }

  void BuildRoom() {
    // Smaller z is nearer to the camera. The wall covers -4 to 4 on both axes and the poster 1 to
    // 3, so (2, 2) is red, (-2, -2) is blue, and (4.5, 0) is bare background.
    wall = &AddScenery({0, 0, 5}, 8, kBlue);
    poster = &AddScenery({2, 2, 4}, 2, kRed);
  }

  /// Gives the last frame's draw calls.
  int DrawFrames(int count) {
    int drawCalls = 0;
    for (int frame = 0; frame < count; ++frame) {
      RunFrames();
      drawCalls = Rendering::DrawFrame().drawCalls;
    }
    return drawCalls;
  }

  MeshRenderer* wall = nullptr;
  MeshRenderer* poster = nullptr;
};

TEST_F(BackdropTest, EveryChangeShowsInTheNextFrameAndStays) {
  struct Case {
    const char* name;
    std::function<void()> change;
    Vec2 point;
    Color color;
  };
  const Case cases[] = {
      {"moved away",
       [&] {
         poster->Owner().SetPosition({-2, -2, 4});
       },
       {2, 2},
       kBlue},
      {"moved here",
       [&] {
         poster->Owner().SetPosition({-2, -2, 4});
       },
       {-2, -2},
       kRed},
      {"hidden", [&] { poster->Owner().SetActive(false); }, {2, 2}, kBlue},
      {"destroyed", [&] { poster->Owner().Destroy(); }, {2, 2}, kBlue},
      {"recoloured", [&] { poster->OwnMaterial().Settings().color = kGreen; }, {2, 2}, kGreen},
      {"added",
       [&] {
         AddScenery({2, 2, 3}, 1, kGreen);
       },
       {2, 2},
       kGreen},
      {"tinted", [&] { Scene().Add<Lighting>({.tint = kWhite * 0.5f}); }, {2, 2}, kRed * 0.5f},
      {"another background", [&] { camera->Settings().background = kGreen; }, {4.5f, 0}, kGreen},
      {"seen from elsewhere",
       [&] {
         camera->Owner().SetPosition({2, 2, -10});
       },
       {0, 0},
       kRed},
      {"something in front",
       [&] {
         AddSquare({2, 2, 3.5f}, 4, kGreen);
       },
       {2, 2},
       kGreen},
      {"something behind",
       [&] {
         // This square is not scenery and stands between the poster at z = 4 and the wall at z =
         // 5. It stays hidden at (2, 2) only if the kept picture still hides things by depth, as
         // the live poster would.
         AddSquare({2, 2, 4.5f}, 4, kGreen);
       },
       {2, 2},
       kRed},
  };
  for (const auto& [name, change, point, color] : cases) {
    Restart();
    camera = &AddCamera({.background = kBlack});
    BuildRoom();
    // The room has to be at rest before the change, or there might be no kept picture that could
    // be out of date.
    DrawFrames(3);
    change();
    for (int frame = 0; frame < 3; ++frame) {
      RunFrames();
      // The first frame catches a stale backdrop, and the later ones catch a change that gets lost
      // when the room is kept again.
      EXPECT_THAT(ColorAt(point.x, point.y), Shows(color)) << name << ", frame " << frame;
    }
  }
}

TEST_F(BackdropTest, SceneryThatIsGivenAPaintedTextureStaysLive) {
  BuildRoom();
  const auto screen = std::make_shared<RenderTexture>(4, 4);
  // The base map is multiplied by the material's colour, so a blue wall could show neither red nor
  // green.
  wall->OwnMaterial().Settings().color = kWhite;
  wall->OwnMaterial().SetTexture(Material::kBaseMap, screen);
  for (const Color& color : {kRed, kGreen}) {
    // The material itself does not change here, just the pixels of its texture, so a kept picture
    // would go on showing the first colour.
    screen->Clear(color);
    DrawFrames(3);
    EXPECT_THAT(ColorAt(0, 0), Shows(color));
  }
}

TEST_F(BackdropTest, ARoomIsKeptAgainOnceItHasComeToRest) {
  Object& room = Scene().AddChild("room");
  for (int i = 0; i < 8; ++i) AddScenery({static_cast<float>(i) - 4, 0, 0}, 1, kRed).Owner().SetParent(room);
  Rendering::HurryNextFrame();
  const int first = DrawFrames(1);
  const int atRest = DrawFrames(3);
  if (!gl::IsSoftware()) GTEST_SKIP() << "only a software renderer keeps a backdrop";
  EXPECT_LT(first, 2 * 8) << "the first frame draws the room once, live, and the next one keeps it";
  EXPECT_LT(atRest, 8);

  room.SetPosition({0, 1, 0});
  // Moving the room spoils what was kept. Within 20 frames the count has to be back at its resting
  // value, not at one call for each square.
  EXPECT_EQ(DrawFrames(20), atRest);
}

TEST_F(BackdropTest, LetsGoOfARoomThatHasGone) {
  BuildRoom();
  DrawFrames(3);
  const std::weak_ptr<const Mesh> mesh = wall->GetMesh();
  const std::weak_ptr<const Material> material = poster->SharedMaterial();
  wall->Owner().Destroy();
  poster->Owner().Destroy();
  // Destroyed objects go at the end of a frame, so one must run before the weak pointers can
  // expire. Nothing is drawn here, which leaves ForgetScenery to drop what the backdrop still
  // holds.
  RunFrames();
  Rendering::ForgetScenery();
  EXPECT_TRUE(mesh.expired());
  EXPECT_TRUE(material.expired());

  // Kept anew, in the same view.
  AddScenery({2, 2, 4}, 2, kGreen);
  DrawFrames(3);
  EXPECT_THAT(ColorAt(2, 2), Shows(kGreen));
  EXPECT_THAT(ColorAt(-2, -2), Shows(kBlack));
}

}  // namespace
}  // namespace plumopal::test

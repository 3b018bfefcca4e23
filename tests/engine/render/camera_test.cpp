/*
 * Checks that the camera's conversions between world and screen agree with each other and with the
 * pixels drawn, and that several cameras combine by order and layer. The picture is kSide pixels
 * wide and shows 10 units, so a pixel divided by 10, minus 5, gives the coordinate that ColorAt
 * takes.
 */
#include "support/picture_test.h"

namespace plumopal::test {
namespace {

using CameraTest = PictureTest;

TEST_F(CameraTest, ScreenPointsRaysAndThePictureAgree) {
  const Vec3 point(2, -1, 0);
  AddSquare(point, 1, kRed);
  camera->Owner().SetRotation(FromEuler({5, -4, 20}));

  for (const auto projection : {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
    camera->Settings().projection = projection;
    const Vec3 screen = camera->WorldToScreen(point);
    EXPECT_THAT(ColorAt(screen.x / 10 - 5, screen.y / 10 - 5), Shows(kRed));
    EXPECT_LT(glm::distance(camera->ScreenToWorld(Vec2(screen), screen.z), point), 1e-4f);
    EXPECT_LT(glm::distance(*Plane{{}, kForward}.Intersect(camera->ScreenPointToRay(Vec2(screen))), point), 1e-3f);
  }
}

TEST_F(CameraTest, AScreenRectangleCoversOnlyWhatIsInFront) {
  camera->Settings() = {.fieldOfView = 90};
  const Rect ahead = *camera->ScreenRect({{0, 0, 0}, {5, 2, 10}});
  // The near face is 10 in front of the camera, where 90 degrees shows 10 units to either side in
  // 50 pixels. The corner (5, 2) therefore lands at (50 + 25, 50 + 10).
  EXPECT_LT(glm::distance(ahead.min, Vec2(50, 50)) + glm::distance(ahead.max, Vec2(75, 60)), 1e-3f);

  // This box reaches past the camera. Its far end gives 50 + 1 / 10 * 50 = 55, and the part behind
  // the camera must not fold back into the rectangle.
  const Rect alongside = *camera->ScreenRect({{1, -1, -20}, {2, 1, 0}});
  EXPECT_NEAR(alongside.min.x, 55, 1e-3f);
  EXPECT_GT(alongside.max.x, kSide);
  EXPECT_FALSE(camera->ScreenRect({{-1, -1, -13}, {1, 1, -11}}));
}

TEST_F(CameraTest, ALaterCameraDrawsItsLayersOverTheMainOne) {
  const LayerMask front = LayerMask::Named("Front");
  AddCamera({.layers = front, .order = 1, .clear = Camera::Clear::Depth});
  camera->Settings().layers = ~front;
  AddSquare({0, 0, 0}, 8, kRed);
  AddSquare({0, 0, 5}, 2, kGreen).Owner().SetLayer(front);

  EXPECT_EQ(Camera::Main(), camera);
  // Green lies behind red at z = 5 and shows because the later camera clears the depth but not the
  // colours.
  EXPECT_THAT(ColorAt(0, 0), Shows(kGreen));
  EXPECT_THAT(ColorAt(3, 0), Shows(kRed));
}

}  // namespace
}  // namespace plumopal::test

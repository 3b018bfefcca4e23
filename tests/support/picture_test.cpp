/*
 * Renders small scenes and reads single pixels back. The constructor restarts the engine with a
 * square screen and one camera; a test then adds squares, asks for the colour at a world position
 * and compares it through a tolerant matcher.
 */
#include "support/picture_test.h"

#include "engine/render/rendering.h"

namespace plumopal::test {

::testing::Matcher<Color> Shows(Color expected) {
  using ::testing::Field;
  // A tolerance of 0.02 is about 5 steps of 255.
  const auto near = [](float value) { return ::testing::FloatNear(value, 0.02f); };
  return AllOf(Field("r", &Color::r, near(expected.r)), Field("g", &Color::g, near(expected.g)),
               Field("b", &Color::b, near(expected.b)));
}

PictureTest::PictureTest() {
  options.size = {kSide, kSide};
  // The size must be set before the restart to count, and the camera belongs to the scene of the
  // new run.
  Restart();
  camera = &AddCamera({.background = kBlack});
}

Camera& PictureTest::AddCamera(Camera::Setup setup) {
  Object& object = Scene().AddChild("camera");
  object.SetPosition({0, 0, -10});
  setup.projection = Camera::Projection::Orthographic;
  return object.Add<Camera>(setup);
}

MeshRenderer& PictureTest::AddSquare(const Vec3& position, float size, Color color, gl::Blend blend) {
  Object& object = Scene().AddChild("square");
  object.SetPosition(position);
  object.SetLocalScale(Vec3(size));
  const auto material = std::make_shared<Material>(Material::Setup{.shader = "unlit", .color = color, .blend = blend});
  return object.Add<MeshRenderer>({std::make_shared<Mesh>(Mesh::Quad()), {material}});
}

Color PictureTest::ColorAt(float x, float y) {
  Rendering::DrawFrame();
  // World 0 becomes (0 / 10 + 0.5) * 100 = pixel 50, and -5 becomes pixel 0. A coordinate of 5
  // would give 100, one past the last pixel, so points must stay below it.
  const glm::ivec2 pixel((Vec2(x, y) / 10.0f + 0.5f) * static_cast<float>(kSide));
  return Rendering::ReadFrame().At(pixel.x, pixel.y);
}

}  // namespace plumopal::test

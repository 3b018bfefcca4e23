#pragma once

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace plumopal::test {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

/// Compares red, green and blue, allowing for a pixel's rounding.
::testing::Matcher<Color> Shows(Color expected);

/// A small screen, black, seen by a camera that looks along +z at the square from -5 to 5.
class PictureTest : public EngineTest {
 protected:
  static constexpr int kSide = 100;

  PictureTest();

  static Camera& AddCamera(Camera::Setup setup = {});
  /// An unlit square that faces the camera.
  static MeshRenderer& AddSquare(const Vec3& position, float size, Color color, gl::Blend blend = gl::Blend::Opaque);
  /// Draws a frame and gives the pixel in front of the world's (x, y).
  static Color ColorAt(float x, float y);

  Camera* camera = nullptr;
};

}  // namespace plumopal::test

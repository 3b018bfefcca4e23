/*
 * Pins down the conventions for rotations and random numbers that other code relies on.
 */
#include "engine/base/math.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/base/random.h"

namespace plumopal::test {
namespace {

void ExpectNear(const Vec3& actual, const Vec3& expected) {
  // The tolerance is wide because the same check serves unit vectors and angles in degrees.
  EXPECT_LT(glm::distance(actual, expected), 1e-2f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST(Math, EulerAnglesApplyZThenXThenYInALeftHandedSpace) {
  ExpectNear(FromEuler({0, 90, 0}) * kForward, kRight);
  ExpectNear(FromEuler({90, 0, 0}) * kForward, -kUp);
  // Tells the order of the turns: z takes right to up, x takes up to forward, and y takes forward
  // back to right.
  ExpectNear(FromEuler({90, 90, 90}) * kRight, kRight);
  // At a pitch of 90 the other two turns share one axis, so many angle triples fit. The one with z
  // at 0 is expected back.
  for (const Vec3& angles : {Vec3(10, 180, 0), Vec3(350, 20, 300), Vec3(90, 45, 0), Vec3(0, 0, 0)}) {
    ExpectNear(ToEuler(FromEuler(angles)), angles);
  }
}

TEST(Math, LookRotationFacesItsDirectionEvenAlongUp) {
  // Along up or down the usual up vector is parallel to the direction and cannot fix the roll.
  for (const Vec3& direction : {Vec3(1, 2, -3), kUp, -kUp}) {
    ExpectNear(LookRotation(direction) * kForward, Normalized(direction));
  }
  ExpectNear(LookRotation(kRight) * kUp, kUp);
}

TEST(Random, WholeRangesLeaveOutTheirUpperBound) {
  Random random(7);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(random.Range(-1, 3));
  // The fixed seed makes the draws repeatable, and 200 of them are plenty to meet all four values.
  EXPECT_EQ(drawn, (std::set{-1, 0, 1, 2}));
  EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace plumopal::test

/*
 * Checks that a curve holds its first and last values outside its keys and yields 0 without keys.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

namespace plumopal::test {
namespace {

TEST(Curve, HoldsItsEndsAndEasesBetweenItsKeys) {
  const Curve curve{{.at = -1, .value = 2}, {.at = 0, .value = 4, .ease = Ease::Linear}, {.at = 2, .value = 0}};
  // At 0.5, a quarter of the way from 4 to 0, smoothing gives 4 - 4 * 0.15625 = 3.375 rather than
  // 3, so Linear on the key at 0 does not govern the stretch after it.
  const std::pair<float, float> cases[] = {{-5, 2},        {-1, 2}, {-0.5f, 3}, {0, 4},
                                           {0.5f, 3.375f}, {1, 2},  {2, 0},     {9, 0}};
  for (const auto& [at, value] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(at), value) << "at " << at;
}

TEST(Curve, IsNothingWithoutKeys) { EXPECT_EQ(Curve().Evaluate(3), 0); }

}  // namespace
}  // namespace plumopal::test

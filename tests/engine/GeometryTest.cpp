/*
 * Checks the geometry helpers with small hand-worked cases and with the extremes of float, where a
 * plain formula would break down.
 */
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace mv {
namespace {

TEST(Geometry, ACircleMeetsABoxAtItsSidesAndRoundItsCorners) {
  const Rect box{0, 0, 100, 50};
  // The centre is exactly 10 above the top side, and touching counts as meeting.
  EXPECT_TRUE(box.intersectsCircle({50, 60}, 10));
  // From the corner at (100, 50) this centre is 6 and 8 away, a distance of exactly 10. The next
  // one is 8 and 8 away, about 11.3, and misses although the square around the circle overlaps the
  // box.
  EXPECT_TRUE(box.intersectsCircle({106, 58}, 10));
  EXPECT_FALSE(box.intersectsCircle({108, 58}, 10));
}

TEST(Geometry, TheAngleBetweenVectorsIsSignedCounterClockwise) {
  EXPECT_FLOAT_EQ(toDegrees(Vec2(1, 1).angleTo({0, 100})), 45);
  EXPECT_FLOAT_EQ(toDegrees(Vec2(-1, 1).angleTo({0, 100})), -45);
}

TEST(Geometry, NormalisingGivesLengthOneOrTheFallbackForAVectorWithNoDirection) {
  constexpr float kMost = std::numeric_limits<float>::max();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  const Vec2 fallback{0, 1};
  // Very small and very large vectors still have a direction, though squaring them gives zero or
  // infinity. Zero, infinite and NaN parts have none and give the fallback.
  const struct {
    Vec2 vector, expected;
  } cases[] = {
      {{3, 4}, {0.6f, 0.8f}},
      {{0, 0}, fallback},
      {{-0.f, 0}, fallback},
      {{1e-40f, 0}, {1, 0}},  // below the smallest normal float: its square is zero
      {{-3e-39f, 4e-39f}, {-0.6f, 0.8f}},
      {{kMost, kMost}, {std::sqrt(0.5f), std::sqrt(0.5f)}},  // its square overflows
      {{-kMost, 1}, {-1, 0}},
      {{kInfinity, 0}, fallback},
      {{-kInfinity, kInfinity}, fallback},
      {{kNaN, 1}, fallback},
      {{1, kNaN}, fallback},
  };
  for (const auto& c : cases) {
    const Vec2 unit = c.vector.normalized(fallback);
    EXPECT_NEAR(unit.x, c.expected.x, 1e-6f) << c.vector.x << "," << c.vector.y;
    EXPECT_NEAR(unit.y, c.expected.y, 1e-6f) << c.vector.x << "," << c.vector.y;
  }
  // Without a fallback argument the answer is the zero vector.
  EXPECT_EQ(Vec2().normalized(), Vec2());
}

}  // namespace
}  // namespace mv

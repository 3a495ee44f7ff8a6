#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

namespace mv {
namespace {

TEST(Geometry, ACircleMeetsABoxAtItsSidesAndRoundItsCorners) {
  const Rect box{0, 0, 100, 50};
  EXPECT_TRUE(box.intersectsCircle({50, 60}, 10));
  EXPECT_TRUE(box.intersectsCircle({106, 58}, 10));
  EXPECT_FALSE(box.intersectsCircle({108, 58}, 10));
}

TEST(Geometry, TheAngleBetweenVectorsIsSignedCounterClockwise) {
  EXPECT_FLOAT_EQ(toDegrees(Vec2(1, 1).angleTo({0, 100})), 45);
  EXPECT_FLOAT_EQ(toDegrees(Vec2(-1, 1).angleTo({0, 100})), -45);
}

}  // namespace
}  // namespace mv

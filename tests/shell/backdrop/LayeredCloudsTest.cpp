/*
 * Scrolls the layered clouds for a simulated minute in each direction, then checks that every
 * layer is still stocked and in view. A theme without clouds gets an empty node that can be
 * scrolled all the same.
 */
#include "shell/backdrop/LayeredClouds.h"

#include "engine/scene/Scene.h"
#include "tests/support/AppTest.h"

namespace mv {
namespace {

using LayeredCloudsTest = AppTest;

TEST_F(LayeredCloudsTest, CloudsKeepComingEitherWayAndDoNotPileUp) {
  options.theme = "meadow";
  for (bool rising : {false, true}) {
    LayeredClouds* clouds = LayeredClouds::addWithSky(emptyScene(), {.rising = rising});
    for (int step = 0; step < 3600; ++step) clouds->scroll(1 / 60.f);
    ASSERT_EQ(clouds->childCount(), 3);
    // 3600 steps of 1/60 s make 60 s, so 1800 px means 30 px a second for the first layer. The
    // tolerance absorbs the rounding of the many small additions.
    EXPECT_NEAR(clouds->childAt(0)->y(), rising ? 1800 : -1800, 1);
    for (Node* layer : clouds->children()) {
      EXPECT_THAT(layer->childCount(), testing::AllOf(testing::Ge(3), testing::Le(8)));
      EXPECT_TRUE(layer->childAt(1)->worldBox().intersects({{}, windowSize()}));
    }
  }
}

TEST_F(LayeredCloudsTest, AThemeWithoutThemHasNone) {
  options.theme = "night";
  LayeredClouds* clouds = LayeredClouds::addWithSky(emptyScene());
  clouds->scroll(1);
  EXPECT_EQ(clouds->childCount(), 0);
}

}  // namespace
}  // namespace mv

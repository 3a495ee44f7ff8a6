/*
 * Checks the scenery behind the screens: which weather a theme brings, where the floor and hills
 * stand on each screen shape, and that clouds, hills and snow keep going without running out or
 * piling up. Pictures are looked up by a part of their name. The long tests look once a second, so
 * a gap or a build-up fails at the second in which it is seen.
 */
#include <set>

#include "shell/backdrop/CloudLayer.h"
#include "shell/backdrop/SnowLayer.h"
#include "shell/backdrop/UniversalLayer.h"
#include "tests/support/AppTest.h"

namespace mv {
namespace {

using BackdropTest = AppTest;

TEST_F(BackdropTest, EachThemeBringsItsOwnWeather) {
  const struct {
    const char* theme;
    bool wind, snow, clouds;
  } cases[] = {{"desert", true, false, true},
               {"meadow", false, false, true},
               {"night", false, false, false},
               {"snow", false, true, false}};
  // The theme is set before launch(), so every case starts the program afresh with its own.
  for (const auto& [theme, wind, snow, clouds] : cases) {
    SCOPED_TRACE(theme);
    options.theme = theme;
    launch();
    emptyScene().addChild(CloudLayer::create({.floor = true, .hills = true}));
    scene().addChild(UniversalLayer::create());
    steps(2);
    EXPECT_EQ(findPicture("StickHero_piao") != nullptr, wind);
    EXPECT_EQ(find<SnowLayer>() != nullptr, snow);
    EXPECT_EQ(findPicture("universal_Cloud") != nullptr, clouds);
  }
}

TEST_F(BackdropTest, TheShortScreenSinksTheFloorAndTheHills) {
  // Only the 640 x 960 screen lowers the floor, by 120. The hills keep 267 above it, so there they
  // stand at 147 instead of 267.
  for (const auto& [screen, floorY] : {std::pair{Size(640, 1136), 0}, {{640, 960}, -120}, {{768, 1024}, 0}}) {
    options.screen = screen;
    launch();
    emptyScene().addChild(CloudLayer::create({.floor = true, .hills = true}));
    EXPECT_EQ(findPicture("universal_Background")->y(), floorY);
    EXPECT_GE(findPicture("universal_Background")->box().right(), screen.width);
    EXPECT_EQ(findPicture("universal_Hill")->y(), floorY + 267);
  }
}

TEST_F(BackdropTest, CloudsKeepToTheBandAndAreReplacedForEver) {
  options.theme = "meadow";
  emptyScene().addChild(CloudLayer::create({.hills = true, .hillsMove = true}))->setCloudBand(300, 986);
  steps(2);
  const std::size_t clouds = findPictures("universal_Cloud").size();
  std::set<float> heights;
  for (int second = 0; second < 90; ++second) {
    seconds(1);
    ASSERT_EQ(findPictures("universal_Cloud").size(), clouds);
    ASSERT_THAT(findPictures("universal_Hill").size(), testing::AllOf(testing::Ge(2u), testing::Le(4u)));
    for (const Node* cloud : findPictures("universal_Cloud")) heights.insert(cloud->y());
  }
  // The set holds each height once, in ascending order. Clouds use five lanes 137 apart, the
  // highest at 300 + 4 * 137 = 848, and a cloud that drifted off its lane would add a sixth value.
  EXPECT_THAT(heights, testing::ElementsAre(300, 437, 574, 711, 848));
}

TEST_F(BackdropTest, SnowNeitherRunsOutNorPilesUp) {
  const Node* field = emptyScene().addChild(make<SnowLayer>(SnowKind::Flurry));
  for (int second = 0; second < 60; ++second) {
    seconds(1);
    // The lower bound catches flakes that are not replaced, the upper one flakes that are never
    // removed.
    ASSERT_THAT(field->childCount(), testing::AllOf(testing::Gt(2), testing::Le(48)));
  }
}

}  // namespace
}  // namespace mv

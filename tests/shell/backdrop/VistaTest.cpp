/*
 * Moves a world node far sideways or upwards and checks what the vista that follows it still shows
 * in the window. The land is the vista's last child and is made of tiles; the other children are
 * the sights. A step has to run after each shift before the vista is looked at.
 */
#include "shell/backdrop/Vista.h"

#include "engine/scene/Scene.h"
#include "shell/backdrop/CloudLayer.h"
#include "tests/support/AppTest.h"

namespace mv {
namespace {

using VistaTest = AppTest;

TEST_F(VistaTest, TheLandSpansTheWindowHoweverFarTheWorldGoes) {
  Scene& scene = emptyScene();
  Node* world = scene.addChild(make<Node>());
  Vista* vista = Vista::addWithSky(scene);
  vista->follow(*world);
  // Taken once, before the world moves: the same tiles must serve all 68,000 px, with the first
  // still reaching the left edge and the last the right.
  const std::vector<Node*> tiles = vista->children().back()->children();
  for (int leg = 0; leg < 40; ++leg) {
    world->shift({-1700, 0});
    steps(1);
    EXPECT_LE(tiles.front()->worldBox().left(), 0);
    EXPECT_GE(tiles.back()->worldBox().right(), windowWidth());
  }
}

TEST_F(VistaTest, AClimbLeavesTheLandBehindButNeverRunsOutOfSights) {
  Scene& scene = emptyScene();
  Node* world = scene.addChild(make<Node>());
  Vista* vista = Vista::addWithSky(scene);
  vista->follow(*world);
  const auto shows = [](const Node* node) { return node->worldBox().intersects({{}, windowSize()}); };
  for (int leg = 0; leg < 40; ++leg) {
    // Moving the world down by 1700 is a climb of more than a window's height, so sights have to
    // be renewed on every leg.
    world->shift({0, -1700});
    steps(1);
    EXPECT_GE(std::ranges::count_if(vista->children(), shows), 3);
  }
  EXPECT_EQ(std::ranges::count_if(vista->children().back()->children(), shows), 0);
}

TEST_F(VistaTest, TheLandAloneHasNoSightsAndStillSpansTheWindow) {
  Scene& scene = emptyScene();
  Vista* vista = scene.addChild(make<Vista>(Vista::kLandOnly));
  // With the land alone, the first child is the land too.
  ASSERT_EQ(vista->childCount(), 1);
  const std::vector<Node*> tiles = vista->children().front()->children();
  EXPECT_LE(tiles.front()->worldBox().left(), 0);
  EXPECT_GE(tiles.back()->worldBox().right(), windowWidth());
  EXPECT_GT(make<Vista>()->childCount(), 1);
  EXPECT_EQ(Vista::addTo(*scene.addChild(CloudLayer::create()), Vista::kLandOnly)->childCount(), 1);
}

}  // namespace
}  // namespace mv

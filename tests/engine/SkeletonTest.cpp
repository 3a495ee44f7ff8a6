/*
 * Bakes a small robot from a drawing, a rig and an animation, then checks its skeleton by what it
 * draws and which movements it reports as complete. The constructor bakes and registers the robot,
 * and addRobot() puts one at (100, 200) with a callback that collects the completed names. drawn()
 * paints the scene onto a fresh canvas, and expectCentres() compares the middles of the quads in
 * the order of drawing. Sources count y downwards and the stage upwards, so -40 in a key moves a
 * part up.
 */
#include "engine/skeleton/Skeleton.h"

#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"
#include "tests/support/Bakery.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The values are positions in the "movements" list of robot.anim.json, so both must keep the same
// order. kHop is the movement named "2".
enum Movement { kIdle, kHop, kWave, kBurst };

class SkeletonTest : public StageTest {
 protected:
  SkeletonTest() {
    bakery_.write("robot.svg", R"(<svg>
      <rect id="body" x="-20" y="-60" width="40" height="60"/>
      <rect id="arm" y="-4" width="30" height="8"/>
      <rect id="spark" x="-2" y="-2" width="4" height="4"/></svg>)");
    bakery_.write("parts/robot.rig.json", R"({
      "parts": [{"name": "body", "draw": "body"},
                {"name": "arm", "draw": "arm", "parent": "body", "at": [20, -40]}],
      "movements": [{"name": "wave", "length": 9, "keys": {"arm": {"rotate": [0, -90]}}}]})");
    bakery_.write("robot.anim.json", R"({
      "bake": "a/robot.ExportJson", "box": [-20, -60, 40, 80], "sheets": 2,
      "parts": [{"name": "me", "rig": "robot"},
                {"name": "spark", "draw": "spark", "hidden": true, "copies": 2, "each": {"rotate": 90, "delay": 0.25}}],
      "movements": [
        {"name": "idle", "length": 0.5, "loop": true},
        {"name": "2", "length": 0.5, "keys": {"me.body": {"y": "0:0 0.25:-40:in 0.5:-100"}}},
        {"name": "wave", "like": "me.wave", "length": 0.5},
        {"name": "burst", "length": 0.5, "ease": "linear",
         "keys": {"me": {"show": 0}, "spark": {"show": 1, "x": [0, 50], "opacity": 0.4}}}]})");
    EXPECT_TRUE(bakery_.bake()) << bakery_.said();
    files().setFolders(bakery_.assets(), testing::TempDir());
    skeletons().add("a/robot1.png", "a/robot1.plist", "a/robot.ExportJson");
  }

  Skeleton* addRobot() {
    Skeleton* robot = scene().addChildAt(make<Skeleton>("robot"), {100, 200});
    robot->onComplete([this](const std::string& name) { completed_.push_back(name); });
    return robot;
  }

  static std::vector<Canvas::Quad> drawn() {
    Canvas canvas;
    scene().visit(canvas, {});
    return canvas.quads();
  }

  static void expectCentres(const std::vector<Vec2>& expected) {
    const std::vector<Canvas::Quad> quads = drawn();
    // Hidden parts draw no quad, so the count also checks what is shown. Stopping here keeps the
    // loop from reading past the shorter list.
    ASSERT_EQ(quads.size(), expected.size());
    for (std::size_t index = 0; index < quads.size(); ++index) {
      // Corners 0 and 2 are opposite, so their middle is the centre however the quad is turned.
      const Vec2 centre = lerp(quads[index][0].position, quads[index][2].position, 0.5f);
      EXPECT_LT(centre.distanceTo(expected[index]), 0.6f)
          << index << " is at " << centre.x << ", " << centre.y;
    }
  }

  Bakery bakery_;
  std::vector<std::string> completed_;
};

TEST_F(SkeletonTest, PartsFollowTheirKeysAndParents) {
  Skeleton* robot = addRobot();
  // The body's middle is 30 above the origin. The arm starts at (20, 40) and its middle is 15
  // further along, giving (135, 240).
  expectCentres({{100, 230}, {135, 240}});
  robot->play(kHop);
  seconds(0.1f);
  // 0.1 of 0.25 seconds is 0.4 of the way, and easing in squares it: 0.16 * 40 = 6.4. The arm
  // rises with its parent.
  expectCentres({{100, 236.4f}, {135, 246.4f}});
  seconds(1);
  expectCentres({{100, 330}, {135, 340}});
  robot->play(kWave);
  seconds(0.5f);
  // The hop's height is gone once another movement plays. The arm has turned upwards, so its
  // middle is 15 above the joint at (120, 240).
  expectCentres({{100, 230}, {120, 255}});
}

TEST_F(SkeletonTest, DelayedCopiesAllFinishAndTakeTheTint) {
  Skeleton* robot = addRobot();
  robot->setColor({255, 0, 0});
  robot->play(kBurst);
  seconds(0.25f);
  // The length of 0.5 includes the second copy's delay of 0.25, so each copy has 0.25 seconds for
  // its 50 units. The first has arrived when the second starts, and the second, turned by 90
  // degrees, goes down instead of right.
  expectCentres({{150, 200}, {100, 200}});
  seconds(0.25f);
  expectCentres({{150, 200}, {100, 150}});
  const Pixel color = drawn()[0][0].color;
  EXPECT_GT(color.r, 0);
  EXPECT_EQ(color.g, 0);
  // The opacity of 0.4 of 255 is 102.
  EXPECT_EQ(color.a, 102);
}

TEST_F(SkeletonTest, CompletesOnceOnTimeWithTheMovementsName) {
  addRobot()->play(kHop);
  // Half a second is 30 steps, so the end must come on the thirtieth and not one step before or
  // after.
  steps(29);
  EXPECT_THAT(completed_, IsEmpty());
  steps(1);
  EXPECT_THAT(completed_, ElementsAre("2"));
  seconds(2);
  EXPECT_THAT(completed_, ElementsAre("2"));
}

TEST_F(SkeletonTest, LoopingStoppedAndPausedMovementsDoNotComplete) {
  addRobot()->play(kIdle);
  // The second argument overrules the movement's own "loop": the hop, which has none, goes round
  // for good, and idle, which has it, ends after one round.
  addRobot()->play(kHop, Looping::Forever);
  addRobot()->play(kIdle, Looping::Once);
  Skeleton* stopped = addRobot();
  stopped->play(kBurst);
  stopped->stop();
  Skeleton* paused = addRobot();
  paused->play(kWave);
  paused->pause();
  seconds(2);
  EXPECT_THAT(completed_, ElementsAre("idle"));
  paused->resume();
  seconds(0.5f);
  EXPECT_THAT(completed_, ElementsAre("idle", "wave"));
}

TEST_F(SkeletonTest, ItsCallbackMayPlayReplaceItselfAndRemoveTheNode) {
  Skeleton* robot = addRobot();
  // The handler replaces itself while it runs and then reads name and note, so the running
  // function has to be kept alive until it returns. The long text lives on the heap, where reading
  // it too late would do harm.
  robot->onComplete(
      [this, robot, note = std::string("a text too long to be stored inline")](const std::string& name) {
        robot->play(kWave);
        robot->onComplete([robot](const std::string&) { robot->removeFromParent(); });
        completed_ = {name, note};
      });
  robot->play(kHop);
  // Hop and wave take 0.5 seconds each. The robot is still there at 0.9 and removed by 1.1.
  seconds(0.9f);
  EXPECT_THAT(completed_, ElementsAre("2", HasSubstr("too long")));
  EXPECT_EQ(scene().childCount(), 1);
  seconds(0.2f);
  EXPECT_EQ(scene().childCount(), 0);
}

TEST_F(SkeletonTest, ItsBoxAndChildrenAreMeasuredFromItsOrigin) {
  Skeleton* robot = addRobot();
  const Node* child = robot->addChildAt(make<Node>(), {5, 5});
  robot->play(kHop);
  seconds(0.4f);
  EXPECT_EQ(robot->size(), Size(40, 80));
  // The box comes from "box" in the source and not from the parts, so the hop doesn't move it. It
  // reaches 20 below the origin and 60 above.
  EXPECT_EQ(robot->box(), Rect(80, 180, 40, 80));
  EXPECT_EQ(child->worldPosition(), Vec2(105, 205));
  robot->setAnchor({0, 0});
  robot->setScale(2);
  EXPECT_EQ(robot->box(), Rect(100, 200, 80, 160));
  // With the anchor at the lower left, the origin lies (20, 20) inside the box, doubled to (40,
  // 40). The child's doubled (5, 5) comes on top.
  EXPECT_EQ(child->worldPosition(), Vec2(150, 250));
}

TEST_F(SkeletonTest, OutlivesRemovalAndPurges) {
  // Adding the robot twice, adding one that does not exist and removing an unknown one must all
  // leave the first registration working.
  skeletons().add("a/robot.ExportJson");
  skeletons().add("absent0.png", "absent0.plist", "absent/robot.ExportJson");
  skeletons().remove("unknown.ExportJson");
  addRobot();
  skeletons().remove("a/robot.ExportJson");
  textures().purgeUnused();
  steps(1);
  addRobot();
  // Two quads for each robot: the one made before the removal and purge, and the one made after.
  EXPECT_EQ(drawn().size(), 4u);
}

TEST_F(SkeletonTest, MistakesAreReportedAndHarmless) {
  // The movements are numbered 0 to 3.
  addRobot()->play(4);
  EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("robot has no movement 4")));
  // Cuts the file short. The removal that follows is needed so that the next robot reads it again
  // instead of using what was already loaded.
  std::filesystem::resize_file(bakery_.assets() + "/a/robot.ExportJson", 100);
  skeletons().remove("a/robot.ExportJson");
  addRobot()->play(kHop);
  seconds(1);
  // Both quads belong to the first robot, which keeps its good data, while the second draws
  // nothing.
  EXPECT_EQ(drawn().size(), 2u);
  EXPECT_THAT(takeProblems(), testing::Contains(HasSubstr("robot.ExportJson")));
}

}  // namespace
}  // namespace mv

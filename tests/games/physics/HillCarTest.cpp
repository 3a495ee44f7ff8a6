/*
 * Plays the hill car game through simulated touches and checks its scoring, fuel, motor sound and
 * road. A simple driver works the gas by the pitch of the nose until the score passes fifty, then
 * holds it down to force the wreck that the continue needs. beginAndSettle() has to run first,
 * since the pedal helpers use the chassis and pedal position it stores. The road's shape and the
 * polygon drawing are also checked directly, without a running game.
 */
#include "engine/audio/Audio.h"
#include "engine/skeleton/Skeleton.h"
#include "games/physics/hill_car/CarBody.h"
#include "games/physics/hill_car/GroundDrawNode.h"
#include "games/physics/hill_car/Hills.h"
#include "shell/score_bar/TimeBar.h"
#include "tests/support/GameTest.h"

namespace mv::hill_car {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HillCarTest : public GameTest {
 protected:
  void beginAndSettle() {
    begin("Car");
    chassis = find<CarBody>()->parent();
    gas = findPicture("Car_Forward")->worldPosition();
    seconds(1);
  }

  // Sends a touch only on a change, so it can be called at every poll.
  void setGas(bool down) {
    if (std::exchange(gasDown, down) != down) down ? fingerDown(gas, 1) : fingerUp(gas, 1);
  }

  // Eases off whenever the nose is about to come up too far.
  void driveCarefully() {
    const float pitch = -chassis->rotation();
    // Projects the pitch eight polls ahead, wrapped to -180..180. Going from 20 to 25 degrees
    // gives 25 + 8 * 5 = 65, so the gas comes off; from 20 to 23 gives 47 and it stays on.
    const float soon = std::remainder(pitch + 8 * (pitch - std::exchange(lastPitch, pitch)), 360.f);
    // The exchange comes last, so the flag is spent only when the picture is taken.
    if (chassis->x() > 3000 && findPicture("Car_Star") && !std::exchange(reviewed, true))
      review("car-middle");
    setGas(soon < 55);
  }

  bool crashesPastFifty() {
    beginAndSettle();
    review("car-start");
    // A crash heard in an earlier try must not count for this one.
    forgetLogs();
    farthest = lastPitch = 0;
    float lastFuel = fuel();
    // Also keeps records at each poll. A gauge that rises by more than 1 counts as a refill, and a
    // refill in any try is enough, as the flag is not reset.
    const auto stopped = [&] {
      farthest = std::max(farthest, chassis->x());
      refuelled |= fuel() > lastFuel + 1;
      lastFuel = fuel();
      return find<Skeleton>(chassis)->movementName() != "driving";
    };
    EXPECT_TRUE(playUntil(
        stopped, [&] { score() > 50 ? setGas(true) : driveCarefully(); }, 200));
    setGas(false);
    return score() > 50 && heard("Drive_hit");
  }

  // A fill 180 wide reads as 30 seconds, one 90 wide as 15.
  float fuel() { return find<TimeBar>()->fill()->width() / 180 * 30; }
  float wheelbase() {
    const std::vector<Node*> tyres = findPictures("Car_Tyre");
    return tyres[0]->position().distanceTo(tyres[1]->position());
  }

  Node* chassis = nullptr;
  Vec2 gas;
  bool gasDown = false;
  bool refuelled = false;
  bool reviewed = false;
  float lastPitch = 0;
  float farthest = 0;
};

TEST_F(HillCarTest, ACarefulDriverEarnsTheContinueWhichPutsTheWreckBackTogether) {
  // Some courses beat so simple a driver, who then tries another.
  int triesLeft = 12;
  while (!crashesPastFifty()) ASSERT_GT(--triesLeft, 0);
  EXPECT_TRUE(refuelled) << "no can raised the gauge";
  // One point per full 1000 px of the farthest place reached, plus one per star: 48,700 px and 3
  // stars make 51.
  EXPECT_EQ(score(), static_cast<int>(farthest / 1000) + timesHeard("Stars.mp3"));
  seconds(1);
  review("car-crash");
  const float fuelLeft = fuel();
  acceptContinue();
  // A continue tops the fuel up to 15 but takes none away: 4 becomes 15, while 22 stays 22.
  EXPECT_NEAR(fuel(), std::max(fuelLeft, 15.f), 0.3);

  const float revivedAt = chassis->x();
  ASSERT_TRUE(playUntil([&] { return chassis->x() > revivedAt + 300; }, [&] { driveCarefully(); }, 10));
  EXPECT_NEAR(wheelbase(), 96, 8);
  setGas(false);
  ASSERT_TRUE(waitUntil([&] { return runHasEnded(); }, 35));
  expectResult();
  seconds(3);
  review("car-end");
}

TEST_F(HillCarTest, FuelBurnsOnlyFromTheFirstTouchAndLastsThirtySeconds) {
  beginAndSettle();
  seconds(3);
  tap(windowCentre());
  // Just short of the thirty seconds; the next 0.3 s crosses them. The idle time before the tap
  // must not have counted.
  seconds(29.8f);
  EXPECT_FALSE(heard("Card_error"));
  seconds(0.3f);
  EXPECT_TRUE(heard("Card_error"));
  EXPECT_THAT(audio().loopingEffects(), IsEmpty());
  expectResult();
}

TEST_F(HillCarTest, LettingGoOfTheBrakeCutsTheMotorThoughTheGasIsHeldAndDrones) {
  beginAndSettle();
  setGas(true);
  tap(findPicture("Car_Brake"));
  seconds(2.8f);
  EXPECT_LT(chassis->x(), 50);
  EXPECT_THAT(audio().loopingEffects(), IsEmpty());
  seconds(0.3f);
  EXPECT_THAT(audio().loopingEffects(), ElementsAre("music/Drive_loop.mp3"));
  // The finger lifts away from the pedal, and the drone still has to stop.
  fingerUp(windowCentre(), 1);
  EXPECT_THAT(audio().loopingEffects(), IsEmpty());
}

TEST(HillCarCourseTest, ItKeepsToTheScreenAndItsWindowNeverGoesBack) {
  Hills hills({640, 960});
  const std::vector<Vec2>& points = hills.keyPoints();
  EXPECT_TRUE(std::ranges::all_of(points, [](Vec2 point) { return point.y > 200 && point.y < 760; }));
  // Finds a neighbour that is not further right, so reaching the end proves that x strictly rises.
  EXPECT_EQ(std::ranges::adjacent_find(points, std::greater_equal(), &Vec2::x), points.end());
  EXPECT_EQ(points[2].y, 400);
  EXPECT_LT(points[3].y, 400);
  const Vec2 midSlope = lerp(points[2], points[3], 0.5f);
  EXPECT_EQ(hills.GetTerrainPosByX(midSlope.x), midSlope);

  hills.advanceWindow(10000);
  // Asking for an earlier place must leave the window where 10000 put it.
  hills.advanceWindow(0);
  EXPECT_GE(hills.window().front().x, 10000 - 2.5 * 640);
  EXPECT_GE(hills.window().back().x, 10000 + 1.5 * 640);
  EXPECT_LT(hills.window().size(), 15);
  EXPECT_EQ(hills.GetTerrainPosByX(1e9), Vec2());
}

TEST(HillCarCourseTest, TheTurfIsAFanOfWhiteCornersAtTheirPlaceInTheTextureAndOutlinedOnlyWhenItShows) {
  const std::array square{Vec2(0, 0), Vec2(64, 0), Vec2(64, -32), Vec2(0, -32)};
  const std::array inTiles{Vec2(0, 0), Vec2(2, 0), Vec2(2, 1), Vec2(0, 1)};
  for (const auto& [width, opacity, outlined] :
       {std::tuple{0.f, 255, false}, {10.f, 0, false}, {10.f, 255, true}}) {
    GroundDrawNode node;
    node.drawPolygon(square, inTiles, {{255, 0, 0}}, width, {kBlack, opacity});
    const std::vector<Vertex>& corners = node.corners();
    ASSERT_GE(corners.size(), 6u);
    EXPECT_EQ(corners.size() > 6, outlined);
    for (std::size_t i = 0; i < 6; ++i) {
      // Two triangles sharing the first corner, hence six vertices; anything beyond six is
      // outline.
      const std::size_t fan[] = {0, 1, 2, 0, 2, 3};
      EXPECT_EQ(corners[i].position, square[fan[i]]);
      EXPECT_EQ(corners[i].uv, inTiles[fan[i]]);
      EXPECT_EQ(corners[i].tint.color, kWhite);
    }
  }
}

// Along a slope the turf repeats every 32 px of road, and its lower edge leans back by the sine of the slope.
TEST_F(HillCarTest, TheTurfFollowsTheRoadInTilesOfThirtyTwoPixels) {
  begin("Car");
  const auto bands = findAll<GroundDrawNode>();
  const auto turf = std::ranges::find_if(
      bands, [](const GroundDrawNode* band) { return band->content().picture.ends_with("Car_Land.png"); });
  ASSERT_NE(turf, bands.end());
  bool sloped = false;
  const std::vector<Vertex>& corners = (*turf)->corners();
  for (std::size_t i = 0; i + 5 < corners.size(); i += 6) {
    const Vec2 from = corners[i].position, to = corners[i + 1].position;
    EXPECT_NEAR(corners[i + 1].uv.x, from.distanceTo(to) / 32, 1e-3);
    EXPECT_EQ(corners[i + 2].position, to - Vec2(0, 32));
    // The lower corner hangs 32 px straight down, which is 32 * sin(slope) back along the road, or
    // sin(slope) tiles. At 30 degrees that is half a tile.
    EXPECT_NEAR(corners[i + 2].uv.x, corners[i + 1].uv.x - std::sin((to - from).angle()), 1e-3);
    sloped |= from.y != to.y;
  }
  // On flat road alone the sine check would prove nothing.
  EXPECT_TRUE(sloped);
}

}  // namespace
}  // namespace mv::hill_car

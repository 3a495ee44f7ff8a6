/*
 * Plays the ball dodger through real touches and checks weapons, webs, emitters, walls and the
 * continue. Each test first calls start() or startEmpty(), which set the pointers that the other
 * helpers use. The long run steers by dodge(), which weighs places around the plane once a step.
 * The other tests stop the spawners and put balls and items exactly where they are needed, so
 * scores and speeds can be predicted.
 */
#include "games/action/ball_dodger/Emitter.h"
#include "games/action/ball_dodger/GameCharlesLayer.h"
#include "games/action/ball_dodger/Heading.h"
#include "tests/support/GameTest.h"

namespace mv::ball_dodger {
namespace {

class BallDodgerTest : public GameTest {
 protected:
  void start() {
    game = begin<GameCharlesLayer>("Charles");
    plane = find<MyPlane>();
  }

  // With nothing in it but what the test puts there.
  void startEmpty() {
    start();
    for (const char* spawner : {"stones", "tools", "emitters"}) game->stopTimer(spawner);
  }

  // The item is put on the plane itself, and the one step that follows lets the game notice the
  // contact.
  void take(ItemKind kind) {
    game->addTool(kind, plane->position());
    steps(1);
  }

  // Adds a homing ball and makes it ready at once. The Ref keeps it readable even if a later step
  // takes it out of the game.
  Ref<Stone> ballAt(Vec2 fromPlane) {
    game->addHomingStone(plane->position() + fromPlane);
    game->stones().back()->setReady();
    return game->stones().back();
  }

  // In px a step; negative when they flee.
  float approachSpeed() {
    // The ball starts 280 px to the left, so whatever is missing from that distance after one step
    // is its speed. Moving it to x = -100 afterwards gets it out of the way of the next
    // measurement.
    const Ref<Stone> ball = ballAt({-280, 0});
    steps(1);
    const float speed = 280 - ball->position().distanceTo(plane->position());
    ball->setX(-100);
    return speed;
  }

  bool dragMovesThePlane() {
    const Vec2 before = plane->position();
    drag({100, 200}, {120, 200}, 0.05f);
    return plane->position() != before;
  }

  // How far the plane can fly that way without brushing a ball.
  float clearRun(Vec2 way, const std::vector<Stone*>& balls) {
    // Only balls ahead whose path passes within 34 px count, and `way` must have length 1 for
    // that. A ball 100 px ahead and 20 px aside leaves a run of 66. The result can be negative,
    // and then dodge() tries nothing that way.
    constexpr float kBerth = 34;
    float run = 400;
    for (Stone* ball : balls) {
      const Vec2 offset = ball->position() - plane->position();
      if (offset.dot(way) > 0 && std::abs(offset.cross(way)) < kBerth)
        run = std::min(run, offset.dot(way) - kBerth);
    }
    return run;
  }

  // One step towards the best place in plain view: near a pick-up and clear of the balls.
  void dodge() {
    const std::vector<Stone*> balls = findAll<Stone>();
    const std::vector<Node*> tools = findPictures("charles_tool");
    const Rect walls = findPicture("charles_bg")->box();
    // The distance to the nearest pick-up, or to the centre if there is none, plus 20 for each px
    // that a ball is nearer than 55. A ball 45 px away thus adds 200, which outweighs most
    // detours.
    const auto cost = [&](Vec2 place) {
      float sum = tools.empty() ? place.distanceTo(windowCentre()) : 1000;
      for (Node* tool : tools) sum = std::min(sum, place.distanceTo(tool->position()));
      for (Stone* ball : balls) sum += 20 * std::max(0.f, 55 - place.distanceTo(ball->position()));
      return sum;
    };
    Vec2 best;
    float least = cost(plane->position());
    // Tries 24 headings at distances of 20, 30, 45 px and so on, as far as the run is clear and
    // the place is inside the walls. `best` is set only by a place that costs less than staying.
    for (int heading = 0; heading < 360; heading += 15) {
      const Vec2 way = towards(heading);
      const float run = clearRun(way, balls);
      for (float far = 20; far < run && walls.contains(plane->position() + way * far); far *= 1.5f) {
        const float there = cost(plane->position() + way * far);
        if (there < least) std::tie(least, best) = std::pair(there, way);
      }
    }
    fingerMove(finger += best * 12);
  }

  void ramABall() {
    fingerDown(finger = windowCentre());
    const auto ram = [&] {
      if (Stone* ball = find<Stone>())
        fingerMove(finger += (ball->position() - plane->position()).normalized() * 6);
    };
    ASSERT_TRUE(playUntil([&] { return runHasEnded(); }, ram, 200));
    fingerUp(finger);
  }

  GameCharlesLayer* game = nullptr;
  MyPlane* plane = nullptr;
  Vec2 finger;
};

TEST_F(BallDodgerTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  start();
  review("dodger-start");
  // A run that is dealt only webs and watermelons cannot get far.
  for (int run = 0; run < 3 && score() < 20; ++run) {
    if (run > 0) start();
    fingerDown(finger = windowCentre());
    ASSERT_TRUE(playUntil([&] { return score() >= 40 || runHasEnded(); }, [&] { dodge(); }));
    fingerUp(finger);
  }
  review("dodger-middle");
  ASSERT_GE(score(), 20);

  ramABall();
  acceptContinue();
  EXPECT_TRUE(dragMovesThePlane());
  ramABall();
  expectResult();
  seconds(3);
  review("dodger-end");
}

TEST_F(BallDodgerTest, EveryWeaponDestroysBallsAndThenGoes) {
  const std::pair<ItemKind, Vec2> cases[] = {
      {kTurret, {0, 250}},  {kFire, {0, 120}}, {kChargedShot, {0, 250}},        {kSaw, {0, 70}},
      {kLaser, {200, 300}}, {kBomb, {0, 200}}, {kTravellingShot, {-173, -100}}, {kPredator, {250, -350}}};
  // Every case begins a new game, so a score of 1 can only come from this weapon and ball. The
  // child count is taken before either is added, and must be back to that once the weapon has
  // gone.
  for (const auto& [kind, ball] : cases) {
    SCOPED_TRACE(kind);
    startEmpty();
    seconds(1);
    const int atRest = game->childCount();
    ballAt(ball);
    take(kind);
    EXPECT_TRUE(waitUntil([&] { return score() == 1; }, 4));
    steps(5);
    review("dodger-item-" + std::to_string(kind));
    seconds(15);
    EXPECT_EQ(game->childCount(), atRest);
    EXPECT_EQ(plane->childCount(), 0);
    EXPECT_TRUE(dragMovesThePlane());
  }
}

TEST_F(BallDodgerTest, AShieldWaitsForABallAndLeavesABlast) {
  startEmpty();
  take(kShield);
  seconds(20);
  ASSERT_TRUE(game->IsPlayerHasShield());
  review("dodger-item-shield");
  // Both balls touch in the same step: each scores, though there is only one shield to lose.
  ballAt({0, 20});
  ballAt({20, 0});
  steps(1);
  EXPECT_EQ(score(), 2);
  EXPECT_FALSE(game->IsPlayerHasShield());
  EXPECT_EQ(find<Item>()->getItemId(), kBlast);
  review("dodger-item-blast");
}

TEST_F(BallDodgerTest, TheFirstWebEndsTheSlowTimeAndTheSawRepels) {
  startEmpty();
  take(kWeb);
  seconds(4);
  take(kWeb);
  review("dodger-item-web");
  EXPECT_NEAR(approachSpeed(), 0.25, 0.01);
  // About 6.1 s after the first web but only 2.1 s after the second, the speed has doubled. The
  // second web therefore did not prolong the slow time.
  seconds(2.1f);
  EXPECT_NEAR(approachSpeed(), 0.5, 0.01);
  take(kSaw);
  EXPECT_NEAR(approachSpeed(), -0.5, 0.01);
}

TEST_F(BallDodgerTest, ADeathInTheTurretDoesNotPinThePlane) {
  startEmpty();
  // The balls start 1000 px away, so the turret has all 20 to shoot before the death below.
  for (int i = 0; i < 20; ++i) ballAt({-1000, 0});
  take(kTurret);
  EXPECT_FALSE(dragMovesThePlane());

  // Nothing gets past a turret, so it is pushed aside.
  find<Item>()->shift({0, 300});
  ballAt({});
  acceptContinue();
  EXPECT_EQ(score(), 20) << "the ball that the revival clears scores nothing";
  EXPECT_TRUE(game->stones().empty());
  EXPECT_TRUE(dragMovesThePlane());

  take(kTurret);  // while the first one's gun still fires
  EXPECT_FALSE(find<Item>());
  EXPECT_TRUE(dragMovesThePlane());
}

TEST_F(BallDodgerTest, AnEmitterFiresFiveVolleysAndEachBallThatLeavesScores) {
  const std::pair<Pattern, int> cases[] = {{Pattern::Ring, 150},
                                           {Pattern::Fan, 250},
                                           {Pattern::Scatter, 200},
                                           {Pattern::Spiral, 150},
                                           {Pattern::Sectors, 60}};
  for (const auto& [pattern, balls] : cases) {
    startEmpty();
    // The plane lies in direction 174 as seen from the emitter. Five rings make 150 balls, so 30 a
    // ring and 12 degrees between spokes; 174 is midway between 168 and 180.
    const Vec2 betweenTwoSpokes = plane->position() - towards(174) * 350;
    game->addStone(make<Emitter>(*game, pattern), betweenTwoSpokes, kWhite);
    seconds(5);
    review("dodger-volley-" + std::to_string(static_cast<int>(pattern)));
    seconds(11);
    EXPECT_EQ(score(), balls);
    // The one left is the emitter itself, which was added as a stone.
    EXPECT_EQ(game->stones().size(), 1u);
  }
}

TEST_F(BallDodgerTest, ThePlaneStopsAtTheWallAndTurnsTheShorterWay) {
  startEmpty();
  drag({500, 300}, {100, 300}, 0.02f);
  EXPECT_EQ(plane->x(), findPicture("charles_bg")->box().left());
  plane->setRotateAngle(0);
  seconds(1);
  plane->setRotateAngle(270);
  steps(5);
  // Five steps of 8 degrees towards -90, which is the same heading as 270 but nearer to 0.
  EXPECT_NEAR(plane->rotation(), -40, 0.01);
}

}  // namespace
}  // namespace mv::ball_dodger

/*
 * Plays the fruit slicing game with one finger that goes down at the start and mostly stays down,
 * so that each move is a cut. The helpers pick a target by its tag, clear its surroundings and
 * read the score before and after the move, which ties the points to one box. Around them the
 * tests follow the clock: freeze, frenzy, and the pomegranate that ends a run.
 */
#include "engine/text/Label.h"
#include "modes/fruit_cut/Mode64.h"
#include "shell/play/Destinations.h"
#include "tests/support/GameTest.h"

namespace mv::fruit_cut {
namespace {

constexpr Vec2 kOutOfTheWay{5, 5};

class FruitCutTest : public GameTest {
 protected:
  void startWithFingerDown() {
    game_ = begin("ModeFruitCut64");
    review("fruit-start");
    // Put down in a corner and left there, so that a later fingerMove cuts without a new press.
    // Tests call this first, since it also sets game_, which the helpers use.
    fingerDown(kOutOfTheWay);
  }

  // What is in the air and within easy reach.
  std::vector<Box64*> inSight() {
    std::vector<Box64*> boxes;
    // From 40 to 40 short of the right edge, and from 200 up to 100 below the top.
    const Rect field{40, 200, windowWidth() - 80, windowHeight() - 300};
    for (Node* node : game_->children()) {
      auto* box = dynamic_cast<Box64*>(node);
      if (box && field.contains(box->position())) boxes.push_back(box);
    }
    return boxes;
  }

  template <class Test>
  void takeAway(Test test) {
    // The list is made once, before the loop, so removing boxes from the scene does not disturb
    // the walk.
    for (Box64* box : findAll<Box64>()) {
      if (test(*box)) box->removeFromParent();
    }
  }

  template <class Test>
  Box64* waitForBox(Test test, float limit = 60) {
    Box64* found = nullptr;
    const auto spotted = [&] {
      for (Box64* box : inSight()) {
        if (test(*box)) found = box;
      }
      return found != nullptr;
    };
    // Null when the time runs out; pointsForCutting turns that into a failure of the test instead
    // of following the pointer.
    return waitUntil(spotted, limit) ? found : nullptr;
  }
  Box64* waitForTag(int tag) {
    return waitForBox([tag](const Box64& box) { return box.tag() == tag; });
  }
  static bool isPlain(const Box64& box) { return box.tag() >= 31 && box.tag() <= 39; }

  // Its neighbours are taken away first, so that the cut cannot go to one of them.
  int pointsForCutting(const Box64* box, float offCentre) {
    // The comma records the failure and then returns 0 as the points.
    if (!box) return ADD_FAILURE() << "nothing to cut", 0;
    takeAway([box](const Box64& other) {
      return &other != box && other.position().distanceTo(box->position()) < 120;
    });
    const int before = score();
    fingerMove(box->position() + Vec2(offCentre, 0));
    // Read without a step in between, so only what the move itself scored is counted.
    return score() - before;
  }

  void sliceSomething() {
    for (Box64* box : inSight()) {
      const Vec2 aim = box->position() + Vec2(0, 30);
      const auto endangers = [aim](const Box64* other) {
        // All boxes are searched for bombs, not just those in sight, because one outside the field
        // may still be close to the aim.
        return other->tag() == kBombTag && other->position().distanceTo(aim) < 90;
      };
      // Returns after one cut, so each call slices at most one box.
      if (box->y() > 450 && std::ranges::none_of(findAll<Box64>(), endangers)) return fingerMove(aim);
    }
  }

  void slashAcrossTheCentre(int times) {
    for (int i = 0; i < times; ++i) {
      // The strokes alternate between 200 left and 200 right of the centre, and these steps keep
      // them apart in time, so that each counts as a hit of its own.
      steps(5);
      fingerMove(windowCentre() + Vec2(i % 2 ? 200 : -200, 0));
    }
  }

  GameLayer* game_ = nullptr;
};

TEST_F(FruitCutTest, ARunOfSlicingEndsWithThePomegranateWhichPaysForItsHits) {
  startWithFingerDown();
  const auto player = [this] { sliceSomething(); };
  ASSERT_TRUE(playUntil([this] { return inSight().size() >= 4 && score() > 20; }, player));
  review("fruit-middle");
  ASSERT_TRUE(playUntil([this] { return findPicture("Fruits_combo") != nullptr; }, player));
  steps(8);
  review("fruit-combo");
  ASSERT_TRUE(playUntil([this] { return game_->child(kPomegranateTag) != nullptr; }, player, 90));
  EXPECT_GT(score(), 100);

  Box64* pomegranate = game_->child<Box64>(kPomegranateTag);
  ASSERT_TRUE(waitUntil([&] { return pomegranate->y() > 600; }));
  review("fruit-bonus");
  fingerMove(pomegranate->position());
  // With the other fruit gone, the points that follow can come only from the pomegranate: 21
  // strokes, 21 points.
  takeAway([](const Box64& box) { return box.tag() != kPomegranateTag; });
  seconds(1);
  const int before = score();
  slashAcrossTheCentre(21);
  review("fruit-slashing");
  EXPECT_EQ(score(), before + 21);

  // The finger stays down, so only the time limit ends it.
  ASSERT_TRUE(waitUntil([this] { return heard("Fruits_bomb"); }, 3));
  seconds(0.7f);
  review("fruit-burst");
  expectResult();
  EXPECT_EQ(watermelonsWon(), 3);
  EXPECT_EQ(stage().timeScale(), 1);
  seconds(3);
  review("fruit-end");
}

TEST_F(FruitCutTest, ACutOffCentreScoresOneAndABombTakesTheScoreNoLowerThanNothing) {
  startWithFingerDown();
  // 21 off the centre is just too far for the full pay. The freeze banana in a later test is cut
  // at 19 and pays 10.
  EXPECT_EQ(pointsForCutting(waitForBox(isPlain), 21), 1);
  EXPECT_EQ(findAll<BoxSplit>().size(), 2u);
  // The score stands at 1, so the bomb can take only that one point before it reaches zero.
  EXPECT_EQ(pointsForCutting(waitForTag(kBombTag), 0), -1);
  // The bomb clears everything else out of the air as well.
  EXPECT_FALSE(find<Box64>());
  seconds(0.3f);
  review("fruit-bomb");
  seconds(2);
  EXPECT_EQ(game_->position(), Vec2());
}

TEST_F(FruitCutTest, AFreezeHoldsTheClockForTenSecondsAndAFrenzyHoldsTheThrows) {
  startWithFingerDown();
  EXPECT_EQ(pointsForCutting(waitForTag(kFreezeBananaTag), 19), 10);
  const Label* label = find<CoinLayer>()->getTimeLabel();
  // A copy of the text, since the label itself changes once the clock runs again.
  const std::string frozenAt = label->text();
  seconds(9.9f);
  review("fruit-freeze");
  EXPECT_EQ(stage().timeScale(), 0.5f);
  EXPECT_EQ(label->text(), frozenAt);
  // The two waits, 9.9 and then 1.2 seconds, lie on either side of the ten that the freeze lasts.
  seconds(1.2f);
  EXPECT_EQ(stage().timeScale(), 1);
  EXPECT_NE(label->text(), frozenAt);

  pointsForCutting(waitForTag(kFrenzyBananaTag), 0);
  EXPECT_GE(findAll<Box64>().size(), 100u);
  // Sounds from before the frenzy are dropped, so that the checks below hear only throws made
  // after it.
  forgetLogs();
  for (int step = 0; step < 180; ++step) {
    // One that is lost would bring the throws back early.
    takeAway([](const Box64& box) { return box.tag() == kFreezeBananaTag; });
    steps(1);
  }
  review("fruit-frenzy");
  EXPECT_FALSE(heard("Fruits_Spray"));
  EXPECT_TRUE(waitUntil([this] { return heard("Fruits_Spray"); }));
}

TEST_F(FruitCutTest, LeavingDuringAFreezeGivesTheTimeItsSpeedBack) {
  startWithFingerDown();
  pointsForCutting(waitForTag(kFreezeBananaTag), 0);
  // Makes sure that the slow time is in force; otherwise the last check would pass without testing
  // anything.
  ASSERT_LT(stage().timeScale(), 1);
  goToSelection();
  steps(2);
  EXPECT_EQ(stage().timeScale(), 1);
}

TEST_F(FruitCutTest, ABombThatOutlastsTheClockSparesThePomegranate) {
  startWithFingerDown();
  ASSERT_TRUE(waitUntil([this] { return game_->child(kPomegranateTag) != nullptr; }, 60));
  Box64* straggler = find<Box64>();
  ASSERT_NE(straggler->tag(), kPomegranateTag);
  // An ordinary box left over from the run is made a bomb by its tag and moved to a known place,
  // which spares waiting for a real one at the right moment.
  straggler->setTag(kBombTag);
  straggler->setPosition({100, 800});
  fingerMove(straggler->position());
  ASSERT_TRUE(heard("Earth_bomb"));
  // The only box left is the pomegranate, though a bomb otherwise empties the air.
  EXPECT_EQ(findAll<Box64>().size(), 1u);

  pointsForCutting(waitForTag(kPomegranateTag), 0);
  expectResult();
  EXPECT_EQ(watermelonsWon(), 1);
}

TEST_F(FruitCutTest, AnUntouchedPomegranateEndsTheRunWithNoPay) {
  startWithFingerDown();
  seconds(45.9f);
  EXPECT_FALSE(game_->child(kPomegranateTag));
  // The two waits come to 45.9 and 46.1 seconds, so the pomegranate appears about 46 seconds into
  // the run.
  seconds(0.2f);
  EXPECT_TRUE(game_->child(kPomegranateTag));
  expectResult();
  EXPECT_EQ(watermelonsWon(), 0);
}

TEST_F(FruitCutTest, ThePomegranateBurstsASecondAfterTheFingerLastLeft) {
  startWithFingerDown();
  pointsForCutting(waitForTag(kPomegranateTag), 0);
  fingerUp(kOutOfTheWay);
  seconds(0.8f);
  // The tap starts the wait over: 0.8 + 1.4 = 2.2 seconds after the first lift there is still no
  // burst, and it comes within the next 0.2.
  tap(kOutOfTheWay);
  seconds(1.4f);
  EXPECT_FALSE(heard("Fruits_bomb"));
  seconds(0.2f);
  EXPECT_TRUE(heard("Fruits_bomb"));
  expectResult();
  EXPECT_EQ(watermelonsWon(), 1);
}

}  // namespace
}  // namespace mv::fruit_cut

/*
 * Plays a sorting game by matching the picture in the ring to the button that shows the same one,
 * or a different one for a miss. The tests follow the score, the ring's percentage and the clock
 * through right and wrong presses, a time-out and a continue.
 */
#include "engine/text/Label.h"
#include "games/board/sorting/MBSortingLayer.h"
#include "tests/support/GameTest.h"

namespace mv::sorting {
namespace {

class SortingTest : public GameTest {
 protected:
  std::vector<Node*> buttons() { return findPictures("MBSorting_Button"); }
  float ring() { return find<RadialProgress>()->percent(); }
  std::string clock() { return find<CoinLayer>()->getTimeLabel()->content().text; }

  // Taps a button that shows, or does not show, whoever stands in the ring.
  void press(bool matching) {
    const std::vector<Sprite*> queue = findAll<Sprite>(find<CharacterQueue>());
    // The queue moves, so the one in the ring is found by having exactly the ring's position.
    const auto front = std::ranges::find(queue, find<RadialProgress>()->position(), &Node::position);
    ASSERT_NE(front, queue.end());
    for (Node* button : buttons()) {
      if ((find<Sprite>(button)->picture() == (*front)->picture()) != matching) continue;
      tap(button);
      // The wait lets the queue move up, as the next press looks for the front again.
      return seconds(0.2f);
    }
    FAIL() << "no button for " << (*front)->picture();
  }

  void sort(int count) {
    for (int i = 0; i < count && !HasFailure(); ++i) press(true);
  }
};

TEST_F(SortingTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("MBSorting");
  review("sorting-start");
  for (int sorted = 0; sorted < 52; ++sorted) {
    // There are two buttons at first, a third from 6 sorted and a fourth from 10.
    ASSERT_EQ(buttons().size(), 2u + (sorted >= 6) + (sorted >= 10));
    sort(1);
  }
  review("sorting-middle");
  EXPECT_EQ(score(), 52);
  EXPECT_EQ(watermelonsWon(), 2);

  ASSERT_TRUE(waitUntil([this] { return runHasEnded(); }, 60));
  // A press after the time-out must not score.
  sort(1);
  EXPECT_EQ(score(), 52);
  acceptContinue();
  ASSERT_TRUE(waitUntil([this] { return clock() == "0:19"; }, 1.1f));
  sort(3);
  EXPECT_EQ(score(), 55);
  // Each sorted one adds 5 and a full ring starts over. 52 sorted leave 12 * 5 = 60, which the
  // continue keeps, and three more make 75.
  EXPECT_EQ(ring(), 75);

  ASSERT_TRUE(waitUntil([this] { return runHasEnded(); }, 20));
  seconds(0.5f);
  review("sorting-end");
  expectResult();
}

TEST_F(SortingTest, AMissDrainsTheRingAndAFullRingAddsFiveSeconds) {
  begin("MBSorting");
  sort(6);
  press(false);
  review("sorting-miss");
  seconds(0.3f);
  // Six sorted give 30 and a miss takes 20. The next miss would go below zero, so the ring stops
  // at 0.
  EXPECT_EQ(ring(), 10);
  press(false);
  EXPECT_EQ(ring(), 0);
  EXPECT_EQ(score(), 6);

  sort(19);
  EXPECT_EQ(ring(), 95);
  ASSERT_TRUE(waitUntil([this] { return clock() == "0:35"; }));
  sort(1);
  EXPECT_EQ(ring(), 0);
  seconds(1);
  // The fill turns 0:35 into 0:40, and about 1.2 s have passed since.
  EXPECT_EQ(clock(), "0:39");
}

TEST_F(SortingTest, EvenAWrongFirstPressStartsTheClockAndAnyScoreMayContinue) {
  begin("MBSorting");
  seconds(2);
  // Waiting does not start the clock.
  EXPECT_EQ(clock(), "0:45");
  press(false);
  ASSERT_TRUE(waitUntil([this] { return runHasEnded(); }, 45));
  // The score bar's own warnings, from 10 s and from 3 s, and the game's, from 7 s and from 2 s.
  EXPECT_EQ(timesHeard("overtime_01"), 7 + 5);
  EXPECT_EQ(timesHeard("overtime_02"), 4 + 2);
  declineContinue();
  expectResult();
}

}  // namespace
}  // namespace mv::sorting

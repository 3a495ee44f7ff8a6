/*
 * Plays the stacking game through its scene, choosing the moment of each tap by how far the
 * sliding box hangs over the tower. One test goes through neat and sloppy drops, a miss, a
 * continue and a second miss, while the other measures a single cut. The boxes are looked up anew
 * for each check, since a drop changes which one slides and which one is on top.
 */
#include "games/timing/tower/TowerBoxGame.h"
#include "tests/support/GameTest.h"

namespace mv::tower {
namespace {

class TowerTest : public GameTest {
 protected:
  TowerBox* sliding() { return dynamic_cast<TowerBox*>(findPicture("Stacktower_1")); }

  TowerBox* topOfTower() {
    std::vector<TowerBox*> placed = findAll<TowerBox>();
    // Without the sliding box, the last box found counts as the top, so at least one must have
    // been placed.
    std::erase_if(placed, [](TowerBox* box) { return box->picture().ends_with("_1.png"); });
    return placed.back();
  }

  // Drops the sliding box when it hangs over by so much, and lets the dust settle.
  void dropAt(float least, float most) {
    ASSERT_TRUE(waitUntil([&] {
      const float overhang = std::abs(sliding()->box().left() - topOfTower()->box().left());
      return overhang >= least && overhang <= most;
    }));
    tap(windowCentre());
    seconds(1.1f);
  }
  void dropPerfectly() { dropAt(0, 5); }

  // A box wider than 120 is first cut down by overhangs of 120 or more, and a narrower one must
  // clear its whole width to miss. HasFailure ends the loop because a failed ASSERT leaves only
  // dropAt.
  void playUntilAMiss() {
    while (!runHasEnded() && !HasFailure()) dropAt(std::min(topOfTower()->width(), 120.f), 999);
  }
};

TEST_F(TowerTest, ARunGoesOnAfterAContinueAndEndsWithItsScoreSaved) {
  begin("Stack");
  review("tower-start");
  for (int drop = 0; drop < 16; ++drop) drop % 4 == 3 ? dropAt(15, 25) : dropPerfectly();
  review("tower-middle");
  // Each round of four drops pays 1, 2 and 3 for the perfect ones, then 1 for the sloppy one,
  // which starts the streak over: 4 * 7 = 28.
  EXPECT_EQ(score(), 4 * (1 + 2 + 3 + 1));
  EXPECT_GT(watermelonsWon(), 0);

  while (topOfTower()->width() >= 100 && !HasFailure()) dropAt(40, 60);
  playUntilAMiss();
  const float centre = topOfTower()->box().centre().x;
  acceptContinue();
  EXPECT_EQ(topOfTower()->width(), 150);
  EXPECT_EQ(topOfTower()->x(), centre);
  for (TowerBox* box : findAll<TowerBox>()) {
    if (box == sliding()) continue;
    EXPECT_GE(box->width(), 150);
    if (box->width() == 150) {
      EXPECT_NEAR(box->x(), centre, 20);
    }
    if (!box->getTexName().empty()) {
      EXPECT_EQ(box->picture(), box->getTexName());
    }
  }
  const int before = score();
  dropPerfectly();
  EXPECT_GT(score(), before);

  playUntilAMiss();
  expectResult();
  seconds(3);
  review("tower-end");
}

TEST_F(TowerTest, ACutKeepsOnlyWhatRestsOnTheBoxBelowAndAShortRunGetsNoContinue) {
  begin("Stack");
  const Rect below = topOfTower()->box();
  ASSERT_TRUE(waitUntil([&] { return std::abs(sliding()->box().right() - below.right() - 60) < 3; }));
  const float left = sliding()->box().left();
  tap(windowCentre());
  EXPECT_NEAR(topOfTower()->box().left(), left, 0.01);
  EXPECT_NEAR(topOfTower()->box().right(), below.right(), 0.01);
  EXPECT_EQ(sliding()->width(), topOfTower()->width());

  playUntilAMiss();
  EXPECT_FALSE(continueIsOffered());
  expectResult();
}

}  // namespace
}  // namespace mv::tower

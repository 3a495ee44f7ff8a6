/*
 * Plays one run of a sums game by reading the pictures on the board and pressing the answer
 * buttons, then checks the sum generator and the marker without a screen. A round waits for the
 * question mark, lets thinking time pass, then reads and presses. The expected scores add up from
 * round to round, so the order matters.
 */
#include <set>

#include "games/board/quick_sums/CalculateLayer.h"
#include "tests/support/GameTest.h"

namespace mv::quick_sums {
namespace {

class QuickSumsTest : public GameTest {
 protected:
  // Works out the sum from the pictures on the board.
  int readAnswer() {
    int total = 0;
    // The sign holds for the digits after it until another sign comes, and a leading digit counts
    // as plus: 3, jian, 2, jia, 1 gives 3 - 2 + 1 = 2.
    int sign = 1;
    for (const Sprite* glyph : findAll<Sprite>(findPicture("calculate_deng")->parent())) {
      if (glyph->picture() == calculatePicture("jia")) sign = 1;
      if (glyph->picture() == calculatePicture("jian")) sign = -1;
      for (int digit = 1; digit <= 3; ++digit) {
        if (glyph->picture() == calculatePicture(std::to_string(digit))) total += sign * digit;
      }
    }
    return total;
  }

  void press(int digit) { tap(findAll<AnswerButton>().at(digit - 1)->position()); }

  void answerAfter(float thinking) {
    ASSERT_TRUE(waitUntil([this] { return findPicture("calculate_q") != nullptr; }));
    seconds(thinking);
    press(readAnswer());
  }
};

TEST_F(QuickSumsTest, ARunGoesOnUntimedAfterAContinueAndEndsOnATimeOut) {
  begin("Calculate");
  review("sums-start");
  for (float thinking : {5.f, 0.1f, 1.f, 1.7f, 0.1f}) answerAfter(thinking);
  EXPECT_EQ(score(), 1 + 5 + 2 + 1 + 5);
  seconds(1.2f);
  review("sums-middle");
  EXPECT_EQ(watermelonsWon(), 1 + 2);

  const int right = readAnswer();
  // Picks a wrong button whatever the answer: 1 gives 2, 2 gives 3 and 3 gives 1. The right press
  // that follows must add nothing to the 14.
  press(right % 3 + 1);
  press(right);
  EXPECT_EQ(score(), 14);
  review("sums-wrong");
  acceptContinue();
  EXPECT_FALSE(findPicture("calculate_2b"));
  answerAfter(5);
  EXPECT_EQ(score(), 19);

  seconds(0.5f + 2 + 0.9f);
  EXPECT_FALSE(runHasEnded());
  seconds(0.2f);
  EXPECT_TRUE(resultIsShown());
  expectResult();
  seconds(3);
  review("sums-end");
}

TEST(QuickSumsRulesTest, SumsGrowWithTheScoreAndAlwaysHaveAnAnswerOnAButton) {
  const std::pair<int, std::set<std::size_t>> lengthsByScore[] = {
      {5, {3}}, {6, {3, 5}}, {10, {3, 5}}, {11, {3, 5, 7}}};
  for (const auto& [score, expected] : lengthsByScore) {
    std::set<std::size_t> lengths;
    std::set<int> answers;
    // With 300 draws, a length or an answer that can occur is all but sure to turn up.
    for (int i = 0; i < 300; ++i) {
      const Sum sum = drawSum(score);
      lengths.insert(sum.text.size());
      answers.insert(sum.answer);
    }
    EXPECT_EQ(lengths, expected) << score;
    EXPECT_EQ(answers, (std::set{1, 2, 3}));
  }
}

TEST(QuickSumsRulesTest, AThresholdCountsAsTheSlowerSide) {
  Marker marker;
  EXPECT_EQ(marker.rightAnswer(1, 33).points, 1);
  EXPECT_EQ(marker.rightAnswer(1, 66).points, 2);
  EXPECT_EQ(marker.rightAnswer(1, 66.1f).points, 5);
}

}  // namespace
}  // namespace mv::quick_sums

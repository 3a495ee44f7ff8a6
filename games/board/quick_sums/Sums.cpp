/*
 * Draws sums whose value is one of the answers, and prices right answers by speed. Sums are drawn
 * blindly and thrown away until one fits, while a marker keeps the counts that decide on
 * watermelons.
 */
#include "games/board/quick_sums/Sums.h"

#include <utility>

#include "engine/base/Random.h"

namespace mv::quick_sums {
namespace {

constexpr int kPointsBySpeed[] = {1, 2, 5};
constexpr int kFastest = 3;
constexpr int kAnswersPerWatermelon = 5;

// Up to a score of 5 there are two terms, up to 10 two or three, and beyond that two to four.
int drawTermCount(int score) { return score <= 5 ? 2 : randomInt(2, score <= 10 ? 3 : 4); }

int speedOf(float percentLeft) { return 1 + (percentLeft > 33) + (percentLeft > 66); }

}  // namespace

std::optional<Sum> randFunction(int score) {
  Sum sum;
  for (int i = 0, count = drawTermCount(score); i < count; ++i) {
    const int term = randomInt(1, kLargestDigit);
    // The first term never takes a minus, so the text needs no leading sign.
    const bool minus = randomInt(0, 1) == 1 && i > 0;
    if (i > 0) sum.text += minus ? '-' : '+';
    sum.text += std::to_string(term);
    sum.answer += minus ? -term : term;
  }
  if (sum.answer < 1 || sum.answer > kLargestDigit) return std::nullopt;
  return sum;
}

Sum drawSum(int score) {
  while (true) {
    if (std::optional<Sum> sum = randFunction(score)) return *sum;
  }
}

// Only an answer at top speed spends the flag, because the speed is tested first. Later, at score
// 7 with 70 percent left, the speed is 3 and pays 5 points and a watermelon, or two if it also
// completes a group of five.
Reward Marker::rightAnswer(int score, float percentLeft) {
  const int speed = speedOf(percentLeft);
  // The first sum is untimed, so being fast at it earns nothing.
  const bool fast = speed == kFastest && !std::exchange(firstFastAnswerPending_, false);
  return {speed, score == 0 ? 1 : kPointsBySpeed[speed - 1], checkCanGetWater() + fast};
}

bool Marker::checkCanGetWater() {
  rightAnswers_ = (rightAnswers_ + 1) % kAnswersPerWatermelon;
  return rightAnswers_ == 0;
}

}  // namespace mv::quick_sums

// The rules of quick sums: which sums are asked, and what a right answer is worth.
#pragma once

#include <optional>
#include <string>

namespace mv::quick_sums {

inline constexpr int kLargestDigit = 3;

struct Sum {
  std::string text;  // as in "3-2+1"
  int answer = 0;
};

// One try at a sum, longer at a higher score. None if its value is not one of the answers.
std::optional<Sum> randFunction(int score);
Sum drawSum(int score);

struct Reward {
  int speed;  // 1 for a slow answer, to 3
  int points;
  int watermelons;
};

class Marker {
 public:
  Reward rightAnswer(int score, float percentLeft);

 private:
  bool checkCanGetWater();

  int rightAnswers_ = 0;  // since the last one that paid
  bool firstFastAnswerPending_ = true;
};

}  // namespace mv::quick_sums

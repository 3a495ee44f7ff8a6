/*
 * Keeps one pair of weighted rolls for low scores and one for high, filled once in the
 * constructor, and lets the score at each draw choose between them.
 */
#include "games/timing/puncher/Menu.h"

namespace mv::puncher {
namespace {

using enum Item::Kind;

// A score of exactly 20 already draws from the high tables.
constexpr int kHighFromScore = 20;

template <class T>
struct Weights {
  T value;
  int low;
  int high;
};

constexpr Weights<int> kCounts[] = {{1, 60, 40}, {2, 40, 60}};
// The columns add up to 150 and 210, not 100: the bomb has 20 of 150 at a low score and 80 of 210
// at a high one.
constexpr Weights<Item::Kind> kKinds[] = {{Plain, 20, 20},     {Steel, 20, 20}, {Fire, 20, 20},
                                          {Frozen, 20, 20},    {Sway, 20, 20},  {Bomb, 20, 80},
                                          {Watermelon, 30, 30}};

void fill(Roll& low, Roll& high, const auto& table) {
  for (const auto& row : table) {
    low.addAuth(static_cast<int>(row.value), row.low);
    high.addAuth(static_cast<int>(row.value), row.high);
  }
}

}  // namespace

Menu::Menu() {
  fill(countRollLow_, countRollHigh_, kCounts);
  fill(kindRollLow_, kindRollHigh_, kKinds);
}

int Menu::rollCount(int score) const {
  return (score >= kHighFromScore ? countRollHigh_ : countRollLow_).roll();
}

Item::Kind Menu::rollKind(int score) const {
  return static_cast<Item::Kind>((score >= kHighFromScore ? kindRollHigh_ : kindRollLow_).roll());
}

}  // namespace mv::puncher

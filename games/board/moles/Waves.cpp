/*
 * Draws each wave's size, kinds and stays from the seconds left: as time runs out, more tries are
 * made, the shortest stay shrinks, and clocks and bombs join in.
 */
#include "games/board/moles/Waves.h"

#include "engine/base/Random.h"

namespace mv::moles {
namespace {

using enum Mouse::E_MouseType;

constexpr int kMolesBeforeWatermelons = 10;
constexpr float kLongestExtraStay = 3;       // s
constexpr float kLongestExtraClockStay = 1;  // s

}  // namespace

int Waves::drawTries(int secondsLeft) {
  if (secondsLeft > 45) return randomInt(2, 3);
  if (secondsLeft > 30) return randomInt(3, 4);
  if (secondsLeft > 15) return randomInt(4, 5);
  return randomInt(5, 7);
}

// A clock's stay is drawn anew, shorter, after the one that every kind draws.
float Waves::drawShowTime(Mouse::E_MouseType type, int secondsLeft) {
  // With 60 s left, stays run from 1 to 4 s; with 10 s left, from 0.5 to 3.5 s.
  const float least = secondsLeft / 100.f + 0.4f;
  const double extra = random48Fraction();
  if (type == Clock) return least + random48Fraction() * kLongestExtraClockStay;
  return least + extra * kLongestExtraStay;
}

Mouse::E_MouseType Waves::getNextMouseType(int secondsLeft) {
  ++molesDrawn_;
  const int roll = randomInt(1, 20);
  // The count is raised first, so the eleventh draw is the earliest that can bring a watermelon
  // here.
  if (secondsLeft >= 40) return roll == 1 && molesDrawn_ > kMolesBeforeWatermelons ? Watermelon : Plain;

  // From 20 to 39 s, rolls 1 to 15 are plain, 16 a watermelon, 17 a clock and 18 to 20 bombs.
  // Below 20 s only a 20 is a bomb.
  const int lastPlainRoll = secondsLeft >= 20 ? 15 : 17;
  if (roll <= lastPlainRoll) return Plain;
  if (roll == lastPlainRoll + 1) return Watermelon;
  return roll == lastPlainRoll + 2 ? Clock : Bomb;
}

}  // namespace mv::moles

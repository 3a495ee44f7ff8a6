/*
 * Checks that random draws can be repeated from a seed and a clock, and that their ranges keep to
 * their bounds.
 */
#include "engine/base/Random.h"

#include <set>

#include "engine/time/WallClock.h"
#include "tests/support/StageTest.h"

namespace mv {
namespace {

using RandomTest = StageTest;

// What a game reseeded "from the time" draws next, after the given seed.
int firstDrawFromTheClock(std::uint64_t seed, std::int64_t clock) {
  // The order matters: the seed comes first, then the clock is fixed, and both have to be in place
  // when the reseeding reads them.
  seedRandom(seed);
  wallClock().fixAt(clock);
  reseed48FromClock();
  return random48();
}

TEST_F(RandomTest, ASeedAndAClockFixEveryDraw) {
  const auto shared = [](std::uint64_t seed) {
    seedRandom(seed);
    // The language leaves the order of these four calls open, so results are compared with each
    // other and not with fixed numbers.
    return std::tuple(randomInt(0, 1'000'000), randomReal(0, 1), randomBits(), random48());
  };
  EXPECT_EQ(shared(7), shared(7));
  EXPECT_NE(shared(7), shared(8));
  EXPECT_EQ(firstDrawFromTheClock(7, 1'750'000'000), firstDrawFromTheClock(7, 1'750'000'000));
  EXPECT_NE(firstDrawFromTheClock(7, 1'750'000'000), firstDrawFromTheClock(7, 1'750'000'001));
  EXPECT_NE(firstDrawFromTheClock(7, 1'750'000'000), firstDrawFromTheClock(8, 1'750'000'000));
}

TEST_F(RandomTest, WholeNumbersIncludeBothBoundsAndFractionsNeverReachTheTop) {
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(randomInt(3, 5));
  EXPECT_EQ(seen, std::set({3, 4, 5}));
  for (int i = 0; i < 2000; ++i) {
    // The bounds are neighbouring floats with nothing between them, so 1 is the one allowed result
    // and any rounding up would show.
    ASSERT_LT(randomReal(1, std::nextafter(1.f, 2.f)), std::nextafter(1.f, 2.f));
    ASSERT_LT(random48Fraction(), 1);
  }
}

}  // namespace
}  // namespace mv

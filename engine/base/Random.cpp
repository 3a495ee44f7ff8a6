/*
 * Draws from a Mersenne Twister and from the C library's 48-bit generator, whose state is kept
 * here. Seeding the first also draws a salt from it. The salt is mixed into whatever seeds the
 * second, so one seed governs both.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <random>

#include "engine/base/Singleton.h"
#include "engine/time/WallClock.h"

namespace mv {
namespace {

struct Generators : Singleton<Generators> {
  Generators() { seed(std::random_device()()); }

  void seed(std::uint64_t value) {
    // Folds the upper half in, so that it counts too: 0x100000002 seeds with 3.
    shared.seed(static_cast<std::uint32_t>(value ^ (value >> 32)));
    // Has to be drawn before seed48, which uses it.
    salt = shared();
    seed48(0);
  }

  void seed48(std::uint32_t value) {
    constexpr unsigned short kLowWord = 0x330e;  // as the C library seeds it
    value ^= salt;
    state48 = {kLowWord, static_cast<unsigned short>(value), static_cast<unsigned short>(value >> 16)};
  }

  std::mt19937 shared;
  std::array<unsigned short, 3> state48{};
  std::uint32_t salt = 0;  // keeps runs with one clock but different seeds apart
};

Generators& generators() { return *Generators::getInstance(); }

}  // namespace

void seedRandom(std::uint64_t seed) { generators().seed(seed); }

int randomInt(int low, int high) {
  // The distribution requires ordered bounds; sorting them lets callers pass them either way
  // round.
  return std::uniform_int_distribution(std::min(low, high), std::max(low, high))(generators().shared);
}

float randomReal(float low, float high) {
  const auto draw =
      static_cast<float>(low + (static_cast<double>(high) - low) * std::ldexp(randomBits(), -32));
  // Rounding to float can lift a draw onto `high`. With equal bounds nextafter returns that same
  // value.
  return draw == high ? std::nextafter(high, low) : draw;
}

std::uint32_t randomBits() { return static_cast<std::uint32_t>(generators().shared()); }

int random48() { return static_cast<int>(nrand48(generators().state48.data())); }

double random48Fraction() { return std::ldexp(random48(), -31); }

void reseed48FromClock() { generators().seed48(static_cast<std::uint32_t>(wallClock().now())); }

}  // namespace mv

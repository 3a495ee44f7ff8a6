// The two random generators. One seed and one clock fix every draw of a run.
#pragma once

#include <cstdint>

namespace mv {

// Fixes both generators, and what reseeding from the clock leads to.
void seedRandom(std::uint64_t seed);

// The shared generator.
int randomInt(int low, int high);         // both bounds included
float randomReal(float low, float high);  // low included, high not
std::uint32_t randomBits();

// The 48-bit generator.
int random48();             // 0 to 2^31 - 1
double random48Fraction();  // the same draw divided by 2^31
void reseed48FromClock();   // twice within one second, the draws repeat

}  // namespace mv

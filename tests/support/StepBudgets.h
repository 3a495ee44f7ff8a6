// What a step and the process may take with large answers from the servers, as the optimised program
// keeps them. The sanitizers slow every step several times over, and take memory of their own.
#pragma once

#include <cstdint>

namespace mv::budget {

#if defined(__SANITIZE_THREAD__)
inline constexpr std::int64_t kSlowdown = 10;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr std::int64_t kSlowdown = 8;  // taking in a long list allocates at every turn
#else
inline constexpr std::int64_t kSlowdown = 1;
#endif
inline constexpr bool kSanitized = kSlowdown > 1;
// Microseconds.
inline constexpr std::int64_t kLongestStep = 50'000 * kSlowdown;
inline constexpr std::int64_t kFrame = 16'667 * kSlowdown;
// The 99th percentile of the steps while a large answer is taken in.
inline constexpr std::int64_t kBusyStepP99 = 3'000 * kSlowdown;
// A step that opens or scrolls a ranking, however large its friends' portraits.
inline constexpr std::int64_t kRankingStep = 25'000 * kSlowdown;
// A frame drawn, and a step, by the clock: a wait for anything slow, such as a portrait's decode, takes none
// of the main thread's own time, so only the clock shows it. With room for a busy machine.
inline constexpr std::int64_t kLongestDraw = 150'000 * kSlowdown;
inline constexpr std::int64_t kLongestStepByTheClock = 150'000 * kSlowdown;
// Only measured without the sanitizers.
inline constexpr long kMostMemoryKib = 300 << 10;

// The process's peak so far, and what it holds now.
long peakMemoryKib();
long residentMemoryKib();
// The time that the calling thread has spent on the processor: what a step costs it, whatever else the
// machine runs meanwhile.
std::int64_t threadMicros();

}  // namespace mv::budget

/*
 * Builds each pattern as a list of headings, waits and flight times on 30 spokes, 12 degrees
 * apart. Nothing is fired here: the caller gets the whole volley at once.
 */
#include "games/action/ball_dodger/Volley.h"

#include "engine/base/Random.h"

namespace mv::ball_dodger {
namespace {

constexpr int kSpokes = 30;
constexpr float kSpokeAngle = 360.f / kSpokes;
constexpr float kFlight = 5;  // s
constexpr int kWaves = 5;
constexpr int kScattered = 40;

struct Spokes {
  int first;
  int end;
};
// `end` is not included in waves(): spokes 10 to 19 are headings 120 to 228, a fan about straight
// down.
constexpr Spokes kFan{10, 20};
constexpr Spokes kSectors[] = {{8, 11}, {12, 14}, {15, 17}, {18, 21}};

std::vector<Shot> circle(float wait, float waitPerSpoke) {
  std::vector<Shot> shots;
  for (int spoke = 0; spoke < kSpokes; ++spoke) {
    shots.push_back({spoke * kSpokeAngle, wait + waitPerSpoke * spoke, kFlight});
  }
  return shots;
}

std::vector<Shot> waves(Spokes spokes) {
  std::vector<Shot> shots;
  for (int wave = 0; wave < kWaves; ++wave) {
    for (int spoke = spokes.first; spoke < spokes.end; ++spoke) {
      // Later waves both leave later and fly longer: the fifth waits 0.4 s and flies 6.2 s.
      shots.push_back({spoke * kSpokeAngle, 0.1f * wave, kFlight + 0.3f * wave});
    }
  }
  return shots;
}

std::vector<Shot> scatter() {
  std::vector<Shot> shots;
  for (int i = 0; i < kScattered; ++i) {
    shots.push_back(
        {randomInt(kFan.first, kFan.end) * kSpokeAngle, randomReal(0.1f, 1), kFlight - randomReal(0.1f, 1)});
  }
  return shots;
}

}  // namespace

std::vector<Shot> volleyOf(Pattern pattern, int shotsLeft) {
  switch (pattern) {
    case Pattern::Ring: return circle(0.02f, 0);
    case Pattern::Fan: return waves(kFan);
    case Pattern::Scatter: return scatter();
    // The spokes leave one after another, the last of them after 29 * 0.05 = 1.45 s.
    case Pattern::Spiral: return circle(0, 0.05f);
    // The sector changes with each volley as the count falls: 5 left gives index 1, headings 144
    // and 156.
    case Pattern::Sectors: return waves(kSectors[shotsLeft % std::size(kSectors)]);
  }
  return {};
}

}  // namespace mv::ball_dodger

/*
 * Draws where a room's cacti grow, mostly as fractions of the room's width, and leaves it to the
 * caller to create them.
 */
#include "games/action/floor_runner/CactusPatterns.h"

#include "engine/base/Random.h"

namespace mv::floor_runner {
namespace {

// Side by side on the floor, sprouting one after another.
std::vector<CactusSpot> row(int count, float firstX, float cactusWidth) {
  std::vector<CactusSpot> spots;
  for (int i = 0; i < count; ++i)
    spots.push_back({.x = firstX + i * cactusWidth, .growTime = 0.1f * (i + 1)});
  return spots;
}

}  // namespace

std::vector<CactusSpot> drawCactusSpots(Pattern pattern, float roomWidth, float cactusWidth) {
  const auto between = [=](float low, float high) { return randomReal(roomWidth * low, roomWidth * high); };
  switch (pattern) {
    case Pattern::Single:
      return {{.x = between(0.4f, 0.6f), .hanging = randomInt(0, 1) == 0, .growTime = 0.15f}};
    case Pattern::Pair: return row(2, between(0.43f, 0.46f), cactusWidth);
    case Pattern::Gate: {
      const float x = between(0.4f, 0.6f);
      return {{.x = x, .hanging = true}, {.x = x}};
    }
    case Pattern::Staggered: {
      const int lead = randomInt(120, 150);
      // The two places are drawn separately, so in a room 1000 px wide the cacti stand 100 to 170
      // px apart, not just the lead.
      return {{.x = between(0.41f, 0.43f), .hanging = true}, {.x = between(0.41f, 0.43f) + lead}};
    }
    case Pattern::Hedge: {
      const int count = randomInt(3, 4);
      // Four are centred: at 60 px each in a room of 1000 px they stand at 410, 470, 530 and 590.
      return row(count, count == 4 ? roomWidth / 2 - 1.5f * cactusWidth : between(0.38f, 0.4f), cactusWidth);
    }
  }
  return {};
}

}  // namespace mv::floor_runner

// Where the game's pictures are found and how they stack, and the flourishes that fruits and the pomegranate
// share.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace mv::fruit_cut {

// Within the game's layer.
enum Depth {
  kUnderlayZ = -2,
  kFrostZ = 2,
  kFruitZ = 2,
  kDimZ = 6,
  kSplatZ = 7,
  kRayZ = 7,
  kSeedsZ = 8,
  kJuiceZ = 9,
  kPomegranateZ = 9,
  kBladeFlashZ = 10,
  kBadgeZ = 10,
  kTouchCoverZ = 10,
  kHitCounterZ = 12,
  kBladeTrailZ = 13,
  kBombFlashZ = 20,
  kPenaltyZ = 21,
};

inline constexpr char kCutSound[] = "music/ModeFruitCut64/Fruits_incision.mp3";

inline std::string artFile(std::string_view name) { return "image/FruitsCutRes/" + std::string(name); }
inline std::string fruitPicture(std::string_view name) {
  return artFile("Fruits_" + std::string(name) + ".png");
}

// A whole number of hundredths, both bounds included.
float randomPercent(int least, int most);

// The flash of the blade at a cut.
void addDaoGuang(Node& layer, Vec2 point);
// Takes a flash or a label away once it has had its moment.
void labMoveEnd(Node& node);
void splashJuice(Node& layer, std::string_view juiceFile, Vec2 point, float scale, int z);

}  // namespace mv::fruit_cut

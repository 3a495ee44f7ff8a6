// What the pieces of the machine have in common: who meets whom, and the colours that set the points.
#pragma once

#include <algorithm>
#include <array>

#include "engine/physics/Body.h"

namespace mv::ball_cups {

inline constexpr Masks kBallMasks{3, 3, 1};
inline constexpr Masks kCupWallMasks{17, 17, 1};
inline constexpr Masks kSensorMasks{5, 5, 512};
inline constexpr Masks kSlopeMasks{9, 9, 1};
inline constexpr Masks kMelonMasks{33, 33, 2048};

// A cup of colour n pays 2 x (n + 1) for a ball.
inline constexpr std::array<Color, 4> kCupColours{
    {{0, 177, 255}, {126, 222, 2}, {255, 196, 0}, {155, 88, 255}}};

// A colour between two of them, as in mid-tint, counts as the first.
inline int getIndexByColor(Color color) {
  const auto found = std::ranges::find(kCupColours, color);
  return found == kCupColours.end() ? 0 : static_cast<int>(found - kCupColours.begin());
}

// An unseen child that carries a body.
inline Node* addWall(Node& parent, Vec2 position, float rotation, Shape shape, Masks masks = {}) {
  Node* wall = parent.addChildAt(make<Node>(), position);
  wall->setRotation(rotation);
  attachBody(*wall, std::move(shape), masks);
  return wall;
}

}  // namespace mv::ball_cups

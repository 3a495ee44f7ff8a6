/*
 * Moves a falling piece by its speed once a step and picks its splash colour by kind.
 */
#include "games/timing/skewer/Tusok.h"

#include "engine/base/Format.h"

namespace mv::skewer {
namespace {

constexpr float kSpeedGain = 6;  // px a step, each second

constexpr Color kFoodColours[] = {{255, 140, 0},  {157, 33, 0},   {194, 231, 46}, {254, 210, 3},
                                  {255, 130, 95}, {134, 61, 177}, {169, 54, 248}, {255, 110, 71}};

}  // namespace

Tusok::Tusok(int kind, float speed)
    : Sprite(format("image/MakeTusok/MTTF_Food_%d.png", kind)), fallSpeed_(speed) {
  setTag(kind);
}

// The tag indexes the table directly, so a kind must lie in 0 to 7.
Color Tusok::splashColor() const { return kFoodColours[tag()]; }

void Tusok::fall(float dt) {
  shift({0, -fallSpeed_});
  // Only the gain is scaled by dt.
  fallSpeed_ += dt * kSpeedGain;
}

}  // namespace mv::skewer

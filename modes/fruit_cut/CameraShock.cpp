/*
 * Shakes the view by moving the whole layer in chains of relative steps that end back at zero.
 */
#include "modes/fruit_cut/CameraShock.h"

#include "core/util/Shake.h"
#include "engine/action/Actions.h"

namespace mv::fruit_cut {
namespace {

constexpr int kShockTag = 7777;
constexpr float kSwingTime = 0.04f;  // s

Action swings(float secondsEach, Vec2 unit, std::initializer_list<float> sizes) {
  std::vector<Action> moves;
  for (float size : sizes) moves.push_back(moveBy(secondsEach, unit * size));
  return sequence(std::move(moves));
}

}  // namespace

void CameraShockBig(Node& layer, float strength, float slowness, float degrees) {
  const float swing = kSwingTime * slowness;
  const Vec2 along = Vec2::atAngle(toRadians(degrees)) * strength;
  const Vec2 across{along.x, 0};
  const Action home = moveTo(swing / 2, {});
  // The steps are relative, so a shake cut short must first be stopped and its offset cleared, or
  // the new one would swing about the wrong place.
  layer.stopAction(kShockTag);
  layer.setPosition({});
  // From 10 the steps lead to -10, 9, -9, 8 and so on to -5 times along; the sideways part goes 5,
  // -5, 4 down to -1.
  layer.run(
      sequence(moveBy(swing / 2, along * 10),
               swings(swing, along, {-20, 19, -18, 17, -16, 15, -14, 13, -12, 11, -10}), home,
               moveBy(swing / 2, across * 5), swings(swing, across, {-10, 9, -8, 7, -6, 5, -4, 3, -2}), home),
      kShockTag);
}

void CameraShockBig3(Node& layer, float strength) { layer.run(Shake::thud(strength)); }

void straighten(Node& layer) {
  layer.setRotation(0);
  layer.setPosition({});
}

}  // namespace mv::fruit_cut

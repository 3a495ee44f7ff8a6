/*
 * Builds shakes of two kinds: random offsets around a fixed start, and a fixed chain of relative
 * moves.
 */
#include "core/util/Shake.h"

#include "engine/action/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

namespace mv::Shake {
namespace {

double jitter(float strength) { return random48Fraction() * 2 * strength - strength; }

}  // namespace

Action create(float seconds, float strength) { return createWithStrength(seconds, strength, strength); }

Action createWithStrength(float seconds, float strengthX, float strengthY) {
  return tween(seconds, [=](Node& node) {
    // Read as the action starts, not when it is created. Each offset counts from here, so the
    // jitter does not pile up.
    const Vec2 start = node.position();
    const auto stray = [=, &node](float progress) {
      node.setPosition(start + Vec2{jitter(strengthX), jitter(strengthY)} * progress);
    };
    return Tween{stray, [=, &node] { node.setPosition(start); }};
  });
}

Action rattle(Vec2 unit, std::initializer_list<float> sizes) {
  std::vector<Action> jolts;
  for (float size : sizes) jolts.push_back(moveBy(0.04f, unit * size));
  return sequence(std::move(jolts));
}

// The sizes add up to 0, so the moves cancel out.
Action thud(float strength) { return rattle({0, strength}, {10, -18, 14, -6, -5, 4, 4, -3, -2, 2}); }

}  // namespace mv::Shake

// The vocabulary of actions. Times are seconds, angles degrees clockwise, opacities 0 to 255.
//
//   piece.run(sequence(easeSineIn(together(moveBy(0.5f, {0, -150}), fadeOut(1))), removeSelf()));
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace mv {

// Moves add up, with each other and with a position set meanwhile, and land exactly. Of two moves
// *to* a point the later one takes over.
Action moveBy(float seconds, Vec2 distance);
Action moveTo(float seconds, Vec2 position);
Action jumpBy(float seconds, Vec2 distance, float height, int jumps = 1);
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
// A cubic curve; all three points count from where the node starts.
Action curveBy(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 distance);
// A cardinal spline through absolute points, starting at the first.
Action splineThrough(float seconds, std::vector<Vec2> points, float tension = 0);

Action rotateBy(float seconds, float degrees);
Action rotateTo(float seconds, float degrees);  // the shorter way round
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);

Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Color color);
Action blink(float seconds, int times);

Action delay(float seconds);
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);
Action show();
Action hide();
Action removeSelf();

// An action of one's own: `begin` sees the node as the action starts and says what to do with it.
struct Tween {
  std::function<void(float progress)> apply;  // 0 to 1, the last call exactly 1
  std::function<void()> restore;              // if given: after the end, and when stopped
};
Action tween(float seconds, std::function<Tween(Node&)> begin, Action::Reverse reverse = {});

// When a callback stops its own sequence, the instant members right behind it still happen.
Action sequence(std::vector<Action> actions);
Action together(std::vector<Action> actions);  // as long as its longest member
Action repeat(int times, Action action);
Action forever(Action action);

template <class... More>
Action sequence(const Action& first, const More&... more) {
  return sequence(std::vector<Action>{first, more...});
}
template <class... More>
Action together(const Action& first, const More&... more) {
  return together(std::vector<Action>{first, more...});
}

Action ease(std::function<double(double)> curve, Action action);
Action easeIn(float rate, Action action);   // t ^ rate
Action easeOut(float rate, Action action);  // t ^ (1 / rate)
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeQuadIn(Action action);
Action easeQuadOut(Action action);
Action easeExpoOut(Action action);
Action easeBackIn(Action action);
Action easeBackOut(Action action);

}  // namespace mv

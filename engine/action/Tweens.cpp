/*
 * Turns a function of progress into an action, and builds the simple node actions on it. `tween`
 * keeps a `begin` function that runs at each start, so starting values are read from the node then
 * and not when the action is made. The resulting `Tween` is driven by a `TweenMotion`: `seek`
 * applies a fraction of the way, `finish` applies exactly 1, and either `finish` or `abort` runs
 * the clean-up.
 */
#include <cmath>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace mv {
namespace {

class TweenMotion : public Motion {
 public:
  TweenMotion(double seconds, Tween tween) : seconds_(seconds), tween_(std::move(tween)) {}

  void seek(double time, const Task&) override {
    // An instant tween has no fraction to apply. It acts once, in `finish`, which is why callbacks
    // built on a tween of 0 seconds run a single time.
    if (seconds_ > 0) tween_.apply(static_cast<float>(time / seconds_));
  }
  void finish(const Task&) override {
    tween_.apply(1);
    // A finished tween needs the same clean-up as one cut short, and it comes after the last
    // `apply`.
    abort();
  }
  void abort() override {
    // The function is taken out before it is called, so a second `abort`, or one after `finish`,
    // does nothing.
    if (const auto restore = std::exchange(tween_.restore, {})) restore();
  }

 private:
  double seconds_;
  Tween tween_;
};

int mixByte(int from, int to, float t) {
  // An ease may pass the end: from 0 to 255 at t = 1.1 gives about 280, which is held at 255
  // rather than wrapping round in a byte.
  return std::clamp(static_cast<int>(std::lround(from + (to - from) * t)), 0, 255);
}

Tween scaling(Node& node, Vec2 to) {
  return {[&node, from = Vec2(node.scaleX(), node.scaleY()), to](float t) {
    node.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
  }};
}

Tween turning(Node& node, float from, float degrees) {
  return {[&node, from, degrees](float t) { node.setRotation(from + degrees * t); }};
}

Action fading(float seconds, int to, Action::Reverse reverse) {
  // Fades start from the node's present opacity, so a fade-in of a half-visible node does not
  // first drop to 0.
  const auto begin = [to](Node& node) {
    return Tween{[&node, from = node.opacity(), to](float t) { node.setOpacity(mixByte(from, to, t)); }};
  };
  return tween(seconds, begin, std::move(reverse));
}

}  // namespace

Action tween(float seconds, std::function<Tween(Node&)> begin, Action::Reverse reverse) {
  const auto start = [seconds, begin = std::move(begin)](Node& node) {
    return std::make_unique<TweenMotion>(seconds, begin(node));
  };
  return {seconds, start, std::move(reverse)};
}

Action rotateBy(float seconds, float degrees) {
  return tween(
      seconds, [=](Node& node) { return turning(node, node.rotation(), degrees); },
      [=] { return rotateBy(seconds, -degrees); });
}

Action rotateTo(float seconds, float degrees) {
  return tween(seconds, [=](Node& node) {
    // The remainder lies between -180 and 180, so the node turns the short way. From 350 to 10 the
    // difference is -340 and the turn 20; it then runs from -10, the same direction as 350, to
    // exactly 10.
    const float turn = std::remainder(degrees - node.rotation(), 360.f);
    return turning(node, degrees - turn, turn);
  });
}

Action scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

Action scaleTo(float seconds, float scaleX, float scaleY) {
  return tween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }

Action scaleBy(float seconds, float factorX, float factorY) {
  return tween(
      seconds,
      [=](Node& node) {
        // The target is fixed at the start from the scale at that moment. Reversal divides by the
        // factors, so doubling is undone by halving.
        return scaling(node, {node.scaleX() * factorX, node.scaleY() * factorY});
      },
      [=] { return scaleBy(seconds, 1 / factorX, 1 / factorY); });
}

Action fadeTo(float seconds, int opacity) { return fading(seconds, opacity, {}); }

Action fadeIn(float seconds) {
  return fading(seconds, 255, [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds) {
  return fading(seconds, 0, [=] { return fadeIn(seconds); });
}

Action tintTo(float seconds, Color to) {
  return tween(seconds, [to](Node& node) {
    return Tween{[&node, from = node.color(), to](float t) {
      node.setColor({mixByte(from.r, to.r, t), mixByte(from.g, to.g, t), mixByte(from.b, to.b, t)});
    }};
  });
}

Action blink(float seconds, int times) {
  return tween(seconds, [times](Node& node) {
    // Overlapping blinks share one memory of how the node was, or the second could leave it hidden.
    node.beginBlink();
    // Each blink is hidden for its first half and shown for its second: with 2 blinks, t = 0.1 is
    // hidden and t = 0.3 shown. At t = 1 the phase is back at 0, which means hidden, so `endBlink`
    // has to follow.
    return Tween{[&node, times](float t) { node.showWhileBlinking(std::fmod(t * times, 1.f) >= 0.5f); },
                 [&node] { node.endBlink(); }};
  });
}

Action delay(float seconds) {
  // Does nothing but take up time, which is what a sequence needs for a pause.
  return tween(seconds, [](Node&) { return Tween{[](float) {}}; });
}

Action call(std::function<void()> callback) {
  return callWithNode([callback = std::move(callback)](Node&) {
    // An empty function would throw when called, so it counts as nothing to do.
    if (callback) callback();
  });
}

Action callWithNode(std::function<void(Node&)> callback) {
  return tween(0, [callback = std::move(callback)](Node& node) {
    return Tween{[&node, callback](float) { callback(node); }};
  });
}

Action show() {
  return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return callWithNode([](Node& node) { node.setVisible(false); });
}

Action removeSelf() {
  return callWithNode([](Node& node) { node.removeFromParent(); });
}

}  // namespace mv

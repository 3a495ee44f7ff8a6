/*
 * Actions that change a node's position, each made of a path and a tween that follows it. `travel`
 * is the one place that writes the position; the others choose the start, the end and the path. A
 * straight move is a jump with no hops. The `By` forms can be reversed and add up when they
 * overlap, while of several `To` moves on a node only the latest keeps writing.
 */
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace mv {
namespace {

// How far a move has come at a given progress.
using Path = std::function<Vec2(float)>;

// Floats hold multiples of 1/1024 exactly across any playing field, so offsets on that grid can be
// added and taken away again in any order without drift.
Vec2 onGrid(Vec2 offset) {
  constexpr float kGrid = 1024;
  return Vec2(std::round(offset.x * kGrid), std::round(offset.y * kGrid)) / kGrid;
}

// Carries a node from `start` to `end`, keeping whatever else displaces it meanwhile.
std::function<void(float)> travel(Node& node, Vec2 start, Vec2 end, Path path) {
  // `written` is where this move last put the node, so any difference found on the next call came
  // from elsewhere and is kept in `pushed`. If a move of (10, 0) is at (5, 0) and something lifts
  // the node by 3, it ends at (10, 3).
  return [&node, start, end, path, written = node.position(), pushed = Vec2()](float t) mutable {
    pushed += node.position() - written;
    // At exactly 1 the given end is used, free of the rounding to the grid.
    written = (t == 1 ? end : start + onGrid(path(t))) + pushed;
    node.setPosition(written);
  };
}

Action travelBy(float seconds, Vec2 distance, Path path, Action::Reverse reverse) {
  const auto begin = [distance, path](Node& node) {
    return Tween{travel(node, node.position(), node.position() + distance, path)};
  };
  return tween(seconds, begin, std::move(reverse));
}

Path hops(Vec2 distance, float height, int jumps) {
  return [=](float t) {
    // With 2 jumps, t = 0.25 gives phase 0.5 and the full height, and t = 0.5 gives phase 0, back
    // on the line. With 0 jumps the phase stays 0.
    const float phase = std::fmod(t * jumps, 1.f);
    return distance * t + Vec2(0, height * 4 * phase * (1 - phase));
  };
}

Vec2 pointOnSpline(const std::vector<Vec2>& points, float tension, float t) {
  const int last = static_cast<int>(points.size()) - 1;
  // With five points `last` is 4, so t = 0.6 gives 2.4: span 2 and u = 0.4. Clamping keeps the
  // lookup inside the list when an ease passes either end.
  const int span = std::clamp(static_cast<int>(t * last), 0, last);
  const auto point = [&](int offset) { return points[std::clamp(span + offset, 0, last)]; };
  const float u = t * last - span;
  // The slopes at both ends of a span come from the neighbouring points, so adjoining spans meet
  // without a corner. A tension of 1 makes them zero.
  const Vec2 leaving = (point(1) - point(-1)) * ((1 - tension) / 2);
  const Vec2 arriving = (point(2) - point(0)) * ((1 - tension) / 2);
  return lerp(point(0), point(1), u * u * (3 - 2 * u)) + leaving * (u * (1 - u) * (1 - u)) -
         arriving * (u * u * (1 - u));
}

}  // namespace

Action moveBy(float seconds, Vec2 distance) { return jumpBy(seconds, distance, 0, 0); }

Action moveTo(float seconds, Vec2 position) { return jumpTo(seconds, position, 0, 0); }

Action jumpBy(float seconds, Vec2 distance, float height, int jumps) {
  return travelBy(seconds, distance, hops(distance, height, jumps),
                  [=] { return jumpBy(seconds, -distance, height, jumps); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return tween(seconds, [=](Node& node) {
    auto move = travel(node, node.position(), position, hops(position - node.position(), height, jumps));
    return Tween{[&node, move, journey = node.beginJourney()](float t) {
      // A later `To` move on the node silences this one, or the two would pull it towards
      // different ends.
      if (node.isLatestJourney(journey)) move(t);
    }};
  });
}

Action curveBy(float seconds, Vec2 firstControl, Vec2 secondControl, Vec2 distance) {
  const auto path = [=](float t) {
    const float rest = 1 - t;
    return firstControl * (3 * rest * rest * t) + secondControl * (3 * rest * t * t) + distance * (t * t * t);
  };
  return travelBy(seconds, distance, path, [=] {
    // The way back starts at the old end, so the controls swap places and are measured from there.
    // For a distance of (100, 0), a second control of (80, 50) becomes a first control of (-20,
    // 50).
    return curveBy(seconds, secondControl - distance, firstControl - distance, -distance);
  });
}

Action splineThrough(float seconds, std::vector<Vec2> points, float tension) {
  // `points.back()` needs a point. Waiting instead keeps the timing of a surrounding sequence.
  if (points.empty()) return delay(seconds);
  return tween(seconds, [=](Node& node) {
    // Starting from zero makes the points positions rather than offsets, so the first step sets
    // the node on the curve.
    return Tween{travel(node, {}, points.back(), [=](float t) { return pointOnSpline(points, tension, t); })};
  });
}

}  // namespace mv

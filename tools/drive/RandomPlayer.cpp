/*
 * Gives each of two fingers a countdown: when it runs out, a finger that is down is lifted and one
 * that is up is pressed, and until then a dragged finger moves at every step. The choices come
 * from between(), whose draws advance one shared state, so a seed repeats its input only while the
 * draws keep their number and order and the scene offers the same targets.
 */
#include "tools/drive/RandomPlayer.h"

#include <limits>

#include "engine/input/Input.h"
#include "tools/drive/SceneSearch.h"

namespace mv {
namespace {

constexpr float kScoreBarHeight = 170;
constexpr float kSmallestTarget = 40;
constexpr float kLargestTarget = 520;

// Also serves as the test of being within reach: a point that this leaves unchanged is inside.
Vec2 withinReach(Vec2 point) {
  return {std::clamp(point.x, 0.f, windowWidth()),
          std::clamp(point.y, 0.f, windowHeight() - kScoreBarHeight)};
}

}  // namespace

void RandomPlayer::act() {
  for (int index = 0; index < std::ssize(fingers_); ++index) {
    Finger& finger = fingers_[index];
    if (--finger.stepsLeft <= 0) {
      finger.down ? lift(index) : press(index);
    } else if (finger.down && finger.velocity != Vec2()) {
      drag(index);
    }
  }
  if (between(1, 20) == 1) {
    stage().input().setTilt(oneIn(10) ? beyondReason() : Vec2{between(-40, 40), between(-40, 40)} / 100);
  }
}

void RandomPlayer::liftFingers() {
  for (int index = 0; index < std::ssize(fingers_); ++index) {
    if (fingers_[index].down) lift(index);
  }
}

void RandomPlayer::press(int index) {
  Finger& finger = fingers_[index];
  const bool isTap = between(0, 1);
  // About half the touches are taps; two in three of the rest are drags, so a third of all, and a
  // sixth are holds.
  const bool isDrag = !isTap && between(0, 2);
  finger.down = true;
  finger.stepsLeft = isTap ? between(1, 4) : between(6, 40);
  finger.velocity = isDrag ? Vec2{between(-25, 25), between(-25, 35)} : Vec2();
  // oneIn draws nothing for a player who is not wild, so the same seed takes another course there.
  finger.position = oneIn(8) ? beyondReason() : between(0, 1) ? anywhere() : onSomething();
  stage().input().queueTouch(TouchPhase::Began, index, finger.position);
}

Vec2 RandomPlayer::anywhere() {
  return {between(0, windowWidth()), between(0, windowHeight() - kScoreBarHeight)};
}

// Blind touches would hardly ever find a ball to throw or a piece to drag.
Vec2 RandomPlayer::onSomething() {
  std::vector<Vec2> targets;
  for (const Node* node : subtreeOf(stage().scene())) {
    if (node->width() < kSmallestTarget || node->width() > kLargestTarget || !node->visibleWithAncestors())
      continue;
    if (const Vec2 centre = node->worldBox().centre(); centre == withinReach(centre))
      targets.push_back(centre);
    // Where a game measures from a node to the finger, this is no way at all.
    if (const Vec2 place = node->worldPosition(); wild_ && place == withinReach(place))
      targets.push_back(place);
  }
  // An empty list must not get to between(): from 0 to -1 it would divide by zero.
  return targets.empty() ? anywhere() : targets[between(0, static_cast<int>(targets.size()) - 1)];
}

void RandomPlayer::drag(int index) {
  Finger& finger = fingers_[index];
  finger.position = oneIn(25) ? beyondReason() : withinReach(finger.position + finger.velocity);
  stage().input().queueTouch(TouchPhase::Moved, index, finger.position);
}

// Each axis on its own: where a finger could be, well off the window, or at the ends of what a float holds.
// Off the window, it is beyond every button too.
Vec2 RandomPlayer::beyondReason() {
  const Vec2 reachable = anywhere();
  return {farOff(reachable.x, windowWidth()), farOff(reachable.y, windowHeight())};
}

float RandomPlayer::farOff(float reachable, float extent) {
  using Limits = std::numeric_limits<float>;
  const float sign = between(0, 1) ? 1 : -1;
  switch (between(0, 6)) {
    case 0: return reachable;
    // With an extent of 640 and a factor of 1 this is 960 or -320, past either edge.
    case 1: return extent / 2 + sign * extent * static_cast<float>(between(1, 5));
    case 2: return sign * 1e6f;
    case 3: return sign * 1e30f;
    case 4: return sign * Limits::max();
    case 5: return sign * Limits::infinity();
    default: return Limits::quiet_NaN();
  }
}

void RandomPlayer::lift(int index) {
  Finger& finger = fingers_[index];
  finger.down = false;
  if (oneIn(10)) finger.position = beyondReason();
  finger.stepsLeft = index == 0 ? between(1, 25) : between(30, 240);
  stage().input().queueTouch(between(1, 40) == 1 ? TouchPhase::Cancelled : TouchPhase::Ended, index,
                             finger.position);
}

int RandomPlayer::between(int low, int high) {
  // Zero would stay zero for ever in these shifts; the constructor sets the lowest bit, and no
  // other state leads to zero. The remainder then picks from the range, both ends included: -40 to
  // 40 has 81 values, so a remainder of 80 gives 40.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return low + static_cast<int>(state_ % static_cast<std::uint32_t>(high - low + 1));
}

}  // namespace mv

#include "host/desktop/Hands.h"

#include <utility>

#include "engine/scene/Stage.h"

namespace mv {
namespace {

// The tilt builds up gently, then ever faster, and falls off at once: a short press nudges a crosshair by a
// few pixels, and a long one carries a jumper across the screen within one jump.
constexpr float kFullTilt = 0.4f;         // g
constexpr float kLeanPerStep = 0.012f;    // g
constexpr float kGrowthPerStep = 0.16f;   // of the tilt, once that is more
constexpr float kLeftAfterAStep = 0.55f;  // of a tilt that no key holds

float lean(float tilt, float direction, float limit) {
  if (tilt * direction <= 0) tilt = std::abs(tilt) < kLeanPerStep ? 0 : tilt * kLeftAfterAStep;
  const float step =
      tilt * direction > 0 ? std::max(kLeanPerStep, std::abs(tilt) * kGrowthPerStep) : kLeanPerStep;
  return std::clamp(tilt + direction * step, -limit, limit);
}

}  // namespace

void Hands::touchScreen(TouchPhase phase, std::int64_t id, Vec2 position) {
  const Key key{Source::Screen, id};
  if (phase == TouchPhase::Began) return press(key, position);
  move(key, position);
  if (phase != TouchPhase::Moved) lift(key);
}

void Hands::movePointer(Vec2 position) {
  pointer_ = position;
  move(kMouse, position);
}

void Hands::setButton(bool down) {
  if (down) return press(kMouse, pointer_);
  if (!pinning_ || down_.contains(kPinned) || !down_.contains(kMouse)) return lift(kMouse);
  down_[kPinned] = down_[kMouse];
  down_.erase(kMouse);
}

void Hands::setPinKey(bool down) {
  pinning_ = down;
  if (!down) lift(kPinned);
}

void Hands::setMirrorKey(bool down) {
  if (!down) return lift(kMirror);
  // From where the mouse took hold, so that steering a joystick does not carry this off its button.
  const Vec2 origin = down_.contains(kMouse) ? down_[kMouse].start : pointer_;
  press(kMirror, {windowWidth() - origin.x, origin.y});
}

void Hands::cancelAll() {
  pinning_ = false;
  for (const auto& [key, finger] : std::exchange(down_, {})) {
    sink_(TouchPhase::Cancelled, finger.number, finger.position);
  }
}

Vec2 Hands::leanTowards(Vec2 direction, float range) {
  const float limit = std::min(range, kFullTilt);
  tilt_ = {lean(tilt_.x, direction.x, limit), lean(tilt_.y, direction.y, limit)};
  return tilt_ + kAtRest;
}

void Hands::press(Key key, Vec2 position) {
  const bool onBars = !Rect({}, windowSize()).contains(position);
  if (onBars || down_.contains(key)) return;
  const int number = lowestFreeNumber();
  down_[key] = {number, position, position};
  sink_(TouchPhase::Began, number, position);
}

void Hands::move(Key key, Vec2 position) {
  const auto found = down_.find(key);
  if (found == down_.end() || found->second.position == position) return;
  found->second.position = position;
  sink_(TouchPhase::Moved, found->second.number, position);
}

void Hands::lift(Key key) {
  if (const auto lifted = down_.extract(key)) {
    sink_(TouchPhase::Ended, lifted.mapped().number, lifted.mapped().position);
  }
}

int Hands::lowestFreeNumber() const {
  int number = 0;
  while (std::ranges::any_of(down_, [number](const auto& entry) { return entry.second.number == number; })) {
    ++number;
  }
  return number;
}

}  // namespace mv

/*
 * Turns the drag of one finger into a direction and a strength for a delegate, and shows it as a
 * knob over a background. A touch that begins near the background is captured by its finger
 * number, and later moves and ends are picked out by that number. Points are local, with the
 * centre of the background as zero. In FixedLength the knob keeps a set distance from the centre;
 * otherwise it follows the finger as far as the rim and glides back at the end.
 */
#include "games/action/joystick/Rocker.h"

#include "engine/action/Actions.h"

namespace mv {
namespace {
constexpr float kCaptureScale = 3;  // of the background's size
constexpr float kGlideSeconds = 0.2f;
}  // namespace

Rocker* Rocker::createRocker(std::string_view knobPicture, std::string_view backgroundPicture) {
  Rocker* rocker = make<Rocker>();
  return rocker->initRocker(knobPicture, backgroundPicture) ? rocker : nullptr;
}

bool Rocker::initRocker(std::string_view knobPicture, std::string_view backgroundPicture) {
  background_ = addChild(make<Sprite>(backgroundPicture));
  background_->setVisible(false);
  knob_ = addChild(make<Sprite>(knobPicture));
  knob_->setVisible(false);
  startUseRocker();
  return true;
}

void Rocker::startUseRocker() {
  background_->setVisible(true);
  const auto moved = [this](std::span<const Touch> touches) {
    if (const auto point = capturedAmong(touches)) touchMoved(*point);
  };
  const auto ended = [this](std::span<const Touch> touches) {
    if (const auto point = capturedAmong(touches)) touchEnded(*point);
  };
  const auto cancelled = [this](std::span<const Touch> touches) {
    if (capturedAmong(touches)) capturedTouch_.reset();
  };
  listenToAllTouches({[this](auto touches) { touchesBegan(touches); }, moved, ended, cancelled});
}

void Rocker::endUseRocker() {
  background_->setVisible(false);
  knob_->setVisible(false);
  // Forgotten here so that a finger still down is not followed when use starts again.
  capturedTouch_.reset();
  stopListening();
}

void Rocker::setRockerMode(RockerMode mode) {
  mode_ = mode;
  // This mode has no resting place in the centre, so the knob starts out pointing right. Both
  // sprites must exist by now, as getR_point measures them.
  if (mode == RockerMode::FixedLength) knob_->setPosition(getR_point({1, 0}));
}

Rocker::Direction Rocker::getRockerDirection(Vec2 push) {
  if (push == Vec2()) return Direction::None;
  // A tie goes to the horizontal: (3, 3) is Right and (-3, 3) is Left.
  if (std::abs(push.x) >= std::abs(push.y)) return push.x > 0 ? Direction::Right : Direction::Left;
  return push.y > 0 ? Direction::Up : Direction::Down;
}

void Rocker::touchesBegan(std::span<const Touch> touches) {
  for (const Touch& touch : touches) {
    if (!isTouchInside(touch)) continue;
    const Vec2 point = worldToLocal(touch.position);
    capturedTouch_ = touch.finger;
    get_touch_Began_Four(getNormalPoint(point, {}));
    knob_->setPosition(getR_point(point));
  }
}

void Rocker::touchMoved(Vec2 point) {
  // The knob moves first, because the strength passed on is measured from its position.
  knob_->setPosition(getR_point(point));
  get_touch_Move_Four(getNormalPoint(point, {}));
}

void Rocker::touchEnded(Vec2 point) {
  // The finger's number is given out again, perhaps to a touch far from here.
  capturedTouch_.reset();
  if (mode_ == RockerMode::FixedLength) {
    knob_->setPosition(getR_point(point));
    return get_touch_End_Four(getNormalPoint(knob_->position(), {}));
  }
  // A glide still running from an earlier release would pull against the new one.
  knob_->stopAllActions();
  knob_->run(moveTo(kGlideSeconds, {}));
  // The delegate is told of the end at once, with a zero direction, and not after the glide.
  get_touch_End_Four({});
}

std::optional<Vec2> Rocker::capturedAmong(std::span<const Touch> touches) const {
  for (const Touch& touch : touches) {
    // While nothing is captured the optional is empty and equals no finger, so no touch matches.
    if (touch.finger == capturedTouch_) return worldToLocal(touch.position);
  }
  return std::nullopt;
}

bool Rocker::isTouchInside(const Touch& touch) const {
  // With a background of 100 by 100 px, touches up to 150 px from the centre on either axis are
  // taken.
  return Rect::around({}, background_->size() * kCaptureScale).contains(worldToLocal(touch.position));
}

Vec2 Rocker::getR_point(Vec2 point) const {
  const float radius = background_->width() / 2;
  // A background 200 px wide and a knob of 80 px put the knob 100 - 40 = 60 px out, however far
  // the finger is.
  if (mode_ == RockerMode::FixedLength) return point.normalized() * (radius - knob_->width() / 2);
  // Beyond the rim only the direction counts: with a radius of 100, (150, 0) becomes (100, 0).
  return point.length() <= radius ? point : point.normalized() * radius;
}

void Rocker::get_touch_Began_Four(Vec2 direction) {
  // A rocker without a delegate still moves its knob and simply reports nothing.
  if (delegate_) delegate_->touch_Began(*this, direction, strength());
}

void Rocker::get_touch_Move_Four(Vec2 direction) {
  if (delegate_) delegate_->touch_Move(*this, direction, strength());
}

void Rocker::get_touch_End_Four(Vec2 direction) {
  if (delegate_) delegate_->touch_End(*this, direction, strength());
}

float Rocker::strength() const { return knob_->position().length() / background_->width() / 2; }

}  // namespace mv

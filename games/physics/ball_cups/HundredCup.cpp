/*
 * Moves a cup round the track by a fixed distance an update, along a straight edge in updatep()
 * and round a corner in updateRotate(). `cornerAngle_` tells which of the two applies, and
 * finishCorner() moves on to the next edge, switches the sensor and counts the lap. The balls in
 * `cupBalls_` are shifted by the same distance as the cup, until it turns over on the top edge and
 * lets them go.
 */
#include "games/physics/ball_cups/HundredCup.h"

#include "engine/text/Label.h"
#include "games/physics/ball_cups/Machine.h"
#include "shell/play/Kit.h"

namespace mv::ball_cups {
namespace {

constexpr float kCruiseSpeed = 2;  // px a step
constexpr float kFastSpeed = 10;   // the first two cups hurry ahead until the eight are evenly spaced
constexpr int kFastCups = 2;
constexpr float kCornerRadius = 20;
constexpr float kTippingDistance = 324;  // px travelled during the full turn
constexpr int kTippingTag = 101;
constexpr int kMeetsNothing = 1024;
constexpr char kPointsLabel[] = "label_score";

// By edge; the fifth entry is the first again.
constexpr Vec2 kHeadings[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};
// The signs point from the track's centre to the corner where each edge ends: top right for Top.
constexpr Vec2 kCornerAhead[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

}  // namespace

HundredCup::HundredCup(const Rect& track, int index, LapCallback onLap)
    : track_(track),
      cupIndex_(index),
      onLap_(std::move(onLap)),
      cupSprite_(addChild(make<Sprite>("image/HundredBalls/hundredCup.png"))),
      sensor_(addWall(*this, {0, 31}, 0, Shape::edgeBox({55, 40}), kSensorMasks)),
      speed_(index <= kFastCups ? kFastSpeed : kCruiseSpeed) {
  cupSprite_->setColor(kCupColours[0]);
  cupSprite_->setOpacity(0);
  cupSprite_->run(fadeIn(0.2f));
  addWall(*this, {0, -48}, 0, Shape::edgeBox({48, 8}, kBodyMaterial, 6), kCupWallMasks);
  for (int side : {-1, 1}) {
    addWall(*this, {side * 34, -7}, side * 4, Shape::edgeBox({4, 105}, kBodyMaterial, 10), kCupWallMasks);
  }
  endCheck();
  startUpdates();
}

void HundredCup::stopRun() {
  stopUpdates();
  sounds().failUhOh();
}

int HundredCup::colorIndex() const { return getIndexByColor(cupColor()); }

void HundredCup::setCupColor(Color color) {
  cupSprite_->run(tintTo(0.2f, color));
  sounds().HundredBallsChangeColor();
}

void HundredCup::addBall(Node& ball) {
  // A ball can meet the sensor more than once. Listed twice, it would be shifted twice an update
  // and run ahead of the cup.
  deleteBall(ball);
  cupBalls_.push_back(&ball);
}

void HundredCup::showPoints(int points) {
  Label* label = child<Label>(kPointsLabel);
  // The label goes one second after the last points, and the sum with it: 2 and then 4 within that
  // second show +2, then +6.
  if (!label) {
    label = addChildAt(make<Label>("", 30), {0, 70});
    label->setName(kPointsLabel);
    shownPoints_ = 0;
  }
  shownPoints_ += points;
  label->setText(format("+%d", shownPoints_));
  label->setColor(cupColor());
  label->stopAllActions();
  label->run(sequence(delay(1), removeSelf()));
}

void HundredCup::update(float) {
  const Vec2 before = position();
  // Tests whether an angle is set, not whether it is zero: the corner after the top edge starts at
  // 0.
  cornerAngle_ ? updateRotate() : updatep();
  moveBall(position() - before);
}

void HundredCup::moveBall(Vec2 delta) {
  for (Node* ball : cupBalls_) ball->shift(delta);
}

void HundredCup::updatep() {
  const int edge = static_cast<int>(moveState_);
  shift(kHeadings[edge] * speed_);
  if (moveState_ == Edge::Top) tipOverTheHopper();
  if (moveState_ == Edge::Right) endFastRun();
  if (isPastCorner(kHeadings[edge])) cornerAngle_ = edge * kPi / 2;
}

void HundredCup::updateRotate() {
  *cornerAngle_ += speed_ * kPi / 60;
  setPosition(cornerCentre() + Vec2(std::sin(*cornerAngle_), std::cos(*cornerAngle_)) * kCornerRadius);
  if (isPastCorner(kHeadings[static_cast<int>(moveState_) + 1])) finishCorner();
}

// The window is 20 px wide, so a cup at 2 or 10 px a step cannot jump over it, and the tag
// prevents a second turn inside it. Halfway through, 162 px on, the cup is upside down and its
// balls are no longer carried.
void HundredCup::tipOverTheHopper() {
  const float fromMiddle = x() - windowWidth() / 2;
  if (fromMiddle < -224 || fromMiddle > -204 || action(kTippingTag)) return;
  const float seconds = kTippingDistance / (speed_ * kStepsPerSecond);
  run(rotateBy(seconds, 360), kTippingTag);
  run(sequence(delay(seconds / 2), call([this] { clearBalls(); })));
}

void HundredCup::endFastRun() {
  if (fastDone_ || cupIndex_ > kFastCups) return;
  // The cup set out 150 px before the right edge, so that is added to its way down. Cup 1 hurries
  // for two spacings and cup 2 for one.
  const float travelled = track_.top() + 150 - y();
  fastDone_ = travelled >= cupSpacing(track_) * (kFastCups + 1 - cupIndex_);
  if (fastDone_) speed_ = kCruiseSpeed;
}

void HundredCup::finishCorner() {
  cornerAngle_.reset();
  moveState_ = static_cast<Edge>((static_cast<int>(moveState_) + 1) % 4);
  if (moveState_ == Edge::Bottom) startCheck();
  if (moveState_ == Edge::Top) endCheck();
  if (moveState_ != Edge::Right) return;
  // The count rises before the callback, which reads it.
  ++lapCount_;
  onLap_(*this);
}

// The cup scores along the bottom and up the left side.
void HundredCup::startCheck() { bodyOf(*sensor_)->masks.contactTest = kSensorMasks.contactTest; }

void HundredCup::endCheck() { bodyOf(*sensor_)->masks.contactTest = kMeetsNothing; }

Vec2 HundredCup::cornerCentre() const {
  const Vec2 corner = kCornerAhead[static_cast<int>(moveState_)];
  return track_.centre() +
         Vec2(corner.x * (track_.width / 2 - kCornerRadius), corner.y * (track_.height / 2 - kCornerRadius));
}

// The dot product measures how far the cup is beyond the corner's centre along the heading, so one
// test serves all four edges.
bool HundredCup::isPastCorner(Vec2 heading) const { return (position() - cornerCentre()).dot(heading) >= 0; }

}  // namespace mv::ball_cups

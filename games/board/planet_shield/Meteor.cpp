/*
 * Makes a flying body that crosses the window on a straight line. The constructor draws its kind,
 * a start outside the window and an aim near the middle, then sets it moving and turns the picture
 * and speed lines to match.
 */
#include "games/board/planet_shield/Meteor.h"

#include "shell/play/Kit.h"

namespace mv::planet_shield {
namespace {

// The first three values are also picture numbers, and each value serves as the body's tag.
enum Kind { kBurr = 1, kDart, kSpinner, kWatermelon };

constexpr int kWatermelonPercent = 6;
constexpr float kStartMargin = 200;  // px around the window
constexpr float kAimSpread = 200;    // px to each side of the middle
constexpr float kRange = 1500;       // px
constexpr int kSlowest = 220;        // px/s
constexpr int kFastest = 250;
constexpr float kSpeedLinesBehind = 65;  // px

Kind drawKind() {
  const auto rock = static_cast<Kind>(randomInt(kBurr, kSpinner));
  return random48() % 100 < kWatermelonPercent ? kWatermelon : rock;
}

std::string pictureOf(Kind kind) {
  if (kind == kWatermelon) return kWatermelonPicture;
  return themed("image/universal/theme_%s/") + format("universal_Bullet_%d.png", kind);
}

Vec2 pointWithin(float margin, const Rect& box) {
  return {randomReal(box.left() - margin, box.right() + margin),
          randomReal(box.bottom() - margin, box.top() + margin)};
}

// Draws from the window widened by 200 px on each side until a point falls outside the window
// itself.
Vec2 pointOutsideWindow() {
  const Rect window{{}, windowSize()};
  Vec2 point;
  do {
    point = pointWithin(kStartMargin, window);
  } while (window.contains(point));
  return point;
}

}  // namespace

Meteor::Meteor() {
  const Kind kind = drawKind();
  body_ = addChild(make<Sprite>(pictureOf(kind)), 2, kind);
  if (kind != kDart) body_->run(forever(rotateBy(0.3f, 45)));

  setPosition(pointOutsideWindow());
  // An empty box at the centre, widened by the spread, gives a square of 400 px to aim into.
  const Vec2 aim = pointWithin(kAimSpread, {windowCentre(), {}});
  const Vec2 direction = (aim - position()).normalized();
  // The distance is fixed and the time varies: 1500 px takes 6 s at 250 px/s and about 6.8 s at
  // 220.
  run(moveBy(kRange / randomInt(kSlowest, kFastest), direction * kRange));
  pointAlong(direction);
}

bool Meteor::isWatermelon() const { return body_->tag() == kWatermelon; }

void Meteor::pointAlong(Vec2 direction) {
  body_->setRotation(toDegrees(direction.angleTo({1, 0})) + 90);

  // The lines hang on the meteor, not on its body, so they keep their heading while the body
  // spins.
  Skeleton* lines = addChildAt(makeSkeleton("iWannaFly_suduxian"), -direction * kSpeedLinesBehind);
  lines->setColor(kEffectGreen);
  lines->setRotation(body_->rotation() + 180);
  lines->setScale(0.8f);
}

}  // namespace mv::planet_shield

/*
 * Moves a flake through a cycle of four states: drift, rest, drift the other way, rest. initData
 * draws its looks, speed and first direction by chance; after that the owner calls fall once a
 * step and takes the flake away when isGone says so.
 */
#include "shell/backdrop/Snow.h"

#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/nodes/Sprite.h"

namespace mv {
namespace {
constexpr int kMeltingPercent = 31;
constexpr float kGoneAtY = -20;
constexpr float kGoneAtScale = 0.01f;
}  // namespace

void Snow::initData(SnowKind kind) {
  const bool flurry = kind == SnowKind::Flurry;
  shape_ = randomInt(1, 7);
  Sprite* picture = addChild(make<Sprite>(format("image/universal/snow/rukou_snow_0%d.png", shape_)));
  picture->setScale(flurry ? randomReal(0.1f, 0.5f) : randomReal(0.3f, 0.8f));
  picture->setRotation(randomInt(0, 360));
  picture->setOpacity(randomInt(200, 255));

  speed_ = flurry ? randomReal(2, 4) : randomReal(1, 3);
  canScale_ = random48() % 100 < kMeltingPercent;
  direction_ = randomInt(0, 1) == 0 ? Direction::Left : Direction::Right;
  changeTurnCount();  // before the kind is set: every flake starts with a long drift
  type_ = kind;

  const int seconds = randomInt(1, 3);
  run(forever(rotateBy(seconds, randomInt(-360, 360))));
}

void Snow::fall(float dt) {
  shift({0, -speed_});
  move();
  // The speed is in px a step but grows by dt, so a flake that starts at 2 falls 3 px a step one
  // second later.
  speed_ += dt;
  // The divisor is drawn anew in each step, so a flake melts from full scale in 3 to 5 seconds.
  if (canScale_) setScale(scaleX() - dt / randomInt(3, 5));
}

bool Snow::isGone() const { return y() <= kGoneAtY || scaleX() <= kGoneAtScale; }

void Snow::move() {
  using enum Direction;
  const bool drifting = direction_ == Left || direction_ == Right;
  const float drift = type_ == SnowKind::Flurry ? 0.7f : 0.5f;  // px a step
  if (drifting) shift({direction_ == Left ? -drift : drift, 0});
  // Counts down the drift or the rest, whichever is on. A drift of 60 moves the flake in 60 steps,
  // 30 px in all for a gentle one.
  if (--(drifting ? turnCount_ : lineCount_) > 0) return;

  changeTurnCount();
  if (drifting) {
    direction_ = direction_ == Left ? RestBeforeRight : RestBeforeLeft;
  } else {
    direction_ = direction_ == RestBeforeRight ? Right : Left;
  }
}

void Snow::changeTurnCount() {
  turnCount_ = type_ == SnowKind::Flurry ? randomInt(30, 60) : randomInt(60, 120);
  lineCount_ = randomInt(5, 10);
}

}  // namespace mv

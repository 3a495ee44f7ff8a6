/*
 * Builds a target with pencils and pick-ups round its rim, and keeps count of the pencils still to
 * be thrown. Things in the rim are children of the target, so they turn with it, and their angles
 * are measured on the target and not in the window. Each one gets a body whose category tells the
 * game what was hit.
 */
#include "games/physics/pencil_throw/Target.h"

#include "engine/physics/Body.h"
#include "engine/text/Label.h"
#include "games/physics/pencil_throw/Rules.h"
#include "shell/play/Kit.h"

namespace mv::pencil_throw {
namespace {

constexpr float kTargetRadius = 90;
constexpr float kPickUpRadius = 110;
constexpr int kPickUpPercent = 30;       // of the gaps between the first pencils
constexpr float kPencilSolidity = 0.3f;  // the part of its width that counts
constexpr Vec2 kFoot{0.5f, 0};
constexpr int kSpinTag = 1;

void attachSensor(Node& node, Shape shape, Category category) {
  constexpr int kNoCategory = 1024;
  // The categories 5, 7, 9 and 15 share their lowest bit, so touches are reported, while 1024
  // shares none and nothing is pushed. Only the thrown pencil is dynamic.
  attachBody(node, std::move(shape), {category, category, kNoCategory})->dynamic = category == kThrownPencil;
}

}  // namespace

Sprite* makePencil() { return makeSprite("image/Pen/pen.png", kFoot); }

void attachPencilBody(Sprite& pencil, Category category) {
  attachSensor(pencil, Shape::box({kPencilSolidity * pencil.width(), pencil.height()}), category);
}

Target::Target(int level) : Sprite("image/Pen/circle.png"), spinPeriod_(spinPeriod(level)) {
  randomInt(1, 3);  // a kind of target that no rule tells apart, drawn all the same
  const int stuck = randomInt(4, 6);
  // The quota depends on how many are stuck already: below level 4, a target with 6 of them always
  // gets 4 more.
  pencilsLeft_ = drawQuota(level, stuck);
  setColor({255, 255, 0});
  leftLabel_ = addChildAt(make<Label>(std::to_string(pencilsLeft_), 60), size().centre(), 5);
  attachSensor(*this, Shape::circle(kTargetRadius), kTarget);

  // With 4 pencils the step is 90: they stand at 0, 90, 180 and 270, and pick-ups may fill the
  // gaps at 45, 135, 225 and 315.
  const float step = 360.f / stuck;
  for (int k = 0; k < stuck; ++k) {
    addPencil(k * step);
    if (random48() % 100 < kPickUpPercent) addPickUp(step / 2 + k * step);
  }
  // Either way round at the same pace: at level 9 an eighth of a turn takes 0.3 s, a whole one 2.4
  // s.
  spinDegrees_ = random48() % 2 == 1 ? 45 : -45;
}

Vec2 Target::hitPoint() const { return worldPosition() - Vec2(0, kTargetRadius); }

void Target::takePencil() {
  // Pencils arrive from below, at 180 degrees in the window. On a target turned by 30 the place is
  // 150, which the turn carries to the bottom.
  addPencil(180 - rotation());
  leftLabel_->setText(std::to_string(--pencilsLeft_));
}

void Target::startSpin() {
  run(forever(rotateBy(spinPeriod_, spinDegrees_)), kSpinTag);
  // The label turns with the target, so it is turned back at the same rate to keep the number
  // upright.
  leftLabel_->run(forever(rotateBy(spinPeriod_, -spinDegrees_)));
}

void Target::stopSpin() {
  // Stops the spin by its tag, so that a slide in progress goes on.
  stopAction(kSpinTag);
  leftLabel_->stopAllActions();
}

void Target::addPencil(float degrees) {
  Sprite* pencil = makePencil();
  addToRim(*pencil, degrees, kTargetRadius);
  attachPencilBody(*pencil, kStuckPencil);
}

void Target::addPickUp(float degrees) {
  const int tag = randomInt(kWatermelon, kStar);
  Sprite* pickUp = makeSprite(tag == kWatermelon ? "image/Pen/xiguafront.png" : kStarPicture, kFoot);
  pickUp->setTag(tag);
  addToRim(*pickUp, degrees, kPickUpRadius);
  attachSensor(*pickUp, Shape::box(pickUp->size()), kPickUp);
}

// At an angle clockwise from the top, with the top of its picture towards the centre.
void Target::addToRim(Sprite& thing, float degrees, float radius) {
  thing.setFlippedY(true);
  thing.setRotation(degrees);
  // rotated() counts anticlockwise, hence the minus: 90 degrees turns (0, 90) into (90, 0), on the
  // right. The thing lies behind the target.
  addChildAt(&thing, size().centre() + Vec2(0, radius).rotated(-toRadians(degrees)), -1);
}

}  // namespace mv::pencil_throw

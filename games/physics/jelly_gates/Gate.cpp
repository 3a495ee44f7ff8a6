/*
 * Builds the rows of the course: one whole bar for the start, or two half bars that come in from
 * the window's edges by themselves once made. Each pair is cut from one picture, and each half
 * carries a hidden second picture that is revealed when the gate is passed. Bars, posts and
 * pick-ups are direct children of the gate, so the parent of a touched bar is its gate.
 */
#include "games/physics/jelly_gates/Gate.h"

#include "games/physics/jelly_gates/Bodies.h"
#include "shell/play/Kit.h"

namespace mv::jelly_gates {
namespace {

constexpr float kSlidingBarHeight = 66;
constexpr float kHingedBarHeight = 36;
constexpr float kHingedPictureMiddle = 384;  // px; where the tips of the two bars meet
// The middle of a post lies 31 px below the gate's y.
constexpr float kPostY = 5 - kHingedBarHeight;
constexpr float kHingeAbovePostFoot = 95;
constexpr float kPostSeconds = 0.5f;
constexpr float kPickUpY = 150;
constexpr float kPickUpRadius = 30;
constexpr char kPassedName[] = "obs";

enum Picture { kHinged = 2, kSliding = 3, kSlidingPassed = 4, kPost = 7, kHingedPassed = 9 };

std::string pictureOf(int picture) {
  return themed("image/JellyJump/theme_%s/") + format("JellJump_%d.png", picture);
}

void makeSolid(Sprite& bar, float share) {
  attachBody(bar, Shape::box(bar.size() * share), kOverlapOnly, kBarBody);
}

}  // namespace

Gate* Gate::createBase() {
  Gate* base = make<Gate>();
  makeSolid(*base->addChild(makeSprite(pictureOf(kSliding), {0, 1})), 1.1f);
  return base;
}

Gate* Gate::createObs(float seconds) {
  Gate* gate = make<Gate>();
  gate->setName("mode1");
  for (Side side : {kLeft, kRight}) gate->addSlidingBar(side, seconds);
  gate->maybeAddPickUp();
  return gate;
}

Gate* Gate::createObs2(float seconds) {
  Gate* gate = make<Gate>();
  gate->setName("mode2");
  for (Side side : {kLeft, kRight}) gate->addHingedBar(side, seconds);
  gate->maybeAddPickUp();
  return gate;
}

void Gate::showPassed() {
  for (Node* part : children()) {
    if (Node* passed = part->child(kPassedName)) passed->setVisible(true);
  }
}

float Gate::edgeX(Side side) { return side == kLeft ? 0 : windowWidth(); }

void Gate::addSlidingBar(Side side, float seconds) {
  const float length = windowWidth() / 2;
  // The left bar shows the picture from 0, the right one from where that ends. In a window 640
  // wide each is 320 long; the left one starts at x -320 to 0, just out of sight, and ends at 0 to
  // 320.
  Sprite* bar =
      addBar(side, kSliding, kSlidingPassed, {side == kLeft ? 0 : length, 0, length, kSlidingBarHeight});
  bar->setAnchor({side == kLeft ? 1 : 0, 1});
  bar->setX(edgeX(side));
  bar->run(moveBy(seconds, {inwards(side) * length, 0}));
}

void Gate::addHingedBar(Side side, float seconds) {
  Sprite* post =
      addChildAt(makeSprite(pictureOf(kPost), {side == kLeft ? 1 : 0, 0.5f}), {edgeX(side), kPostY}, 9);
  post->setFlippedX(side == kRight);
  // Post and bar make the same move, so the bar stays on its hinge; only then does it turn.
  const Action enter = moveBy(kPostSeconds, {inwards(side) * post->width(), 0});
  post->run(enter);

  const float length = windowWidth() / 2 - post->width();
  // With a length of 220 the left bar shows the picture from 164 to 384 and the right one from 384
  // to 604, so the tips match.
  Sprite* bar = addBar(side, kHinged, kHingedPassed,
                       {kHingedPictureMiddle - (side == kLeft ? length : 0), 0, length, kHingedBarHeight});
  bar->setZ(-1);
  bar->setAnchor({side == kLeft ? 0 : 1, 1});
  bar->setPosition(post->position() + Vec2(0, kHingeAbovePostFoot - post->height() / 2));
  bar->setRotation(inwards(side) * 90);
  bar->run(sequence(enter, rotateTo(seconds, 0)));
}

Sprite* Gate::addBar(Side side, int picture, int passedPicture, const Rect& part) {
  Sprite* bar = addChild(make<Sprite>(pictureOf(picture), part));
  Sprite* passed = bar->addChildAt(make<Sprite>(pictureOf(passedPicture), part), part.size().centre());
  passed->setName(kPassedName);
  passed->setVisible(false);
  if (side == kLeft) makeSolid(*bar, 0.9f);
  return bar;
}

void Gate::maybeAddPickUp() {
  if (randomInt(1, 2) == 1) addChildAt(createWatermelon(), {windowWidth() / 2, kPickUpY});
}

Node* Gate::createWatermelon() {
  Node* pickUp = make<Node>();
  pickUp->setTag(randomInt(kWatermelon, kStar));
  // The picture bobs inside the node that has the body, so the body keeps still.
  pickUp->addChild(make<Sprite>(pickUp->tag() == kStar ? kStarPicture : kWatermelonPicture))
      ->run(bobbing(0.5f, 50));
  // Without this the fade would not reach the picture, which is a child.
  pickUp->setPassesOpacity(true);
  pickUp->setOpacity(0);
  pickUp->run(fadeIn(0.6f));
  attachBody(*pickUp, Shape::circle(kPickUpRadius), kOverlapOnly, kPickUpBody);
  return pickUp;
}

}  // namespace mv::jelly_gates

/*
 * Joins the wire and the ball into a game. The ball keeps its x and moves in its own updates,
 * asking checkBallCanUp to carry out each step of a fall, while the layer's update moves the wire
 * and tests the items. halted_ holds the wire still before the first touch and after a death. On a
 * continue, Resurrect prepares a landing place and reappear shows the ball, after which the next
 * touch launches it as at the start.
 */
#include "games/action/wire_bouncer/WireBounceLayer.h"

#include "engine/physics/PhysicsScene.h"
#include "host/Device.h"
#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"

namespace mv::wire_bouncer {
namespace {

constexpr Vec2 kBallStart{150, 527};
constexpr float kLostAtY = 280;
constexpr float kItemHitShare = 0.48f;  // of its unscaled size
constexpr float kRevivedAboveBlock = WireBlock::kSize.height + 5;
constexpr Vec2 kGlowOffset{0, 23};
constexpr Color kDeathColor{255, 56, 0};

constexpr Ending kEnding{.continueFrom = 10, .state = RunState::Fail};

enum Z { kBallZ = 10, kGlowZ = 50 };

}  // namespace

// The world has no gravity, and no rule reads it: every touch of the ball is tested by hand.
Scene* WireBounceLayer::createScene() { return PhysicsScene::holding(make<WireBounceLayer>()); }

WireBounceLayer::WireBounceLayer() : GameLayer(kEnding) {
  reseed48FromClock();
  addScoreBar();
  Vista* vista =
      Vista::addTo(*addChild(CloudLayer::create({.floor = true, .hills = true, .hillsMove = true})));
  baseNode_ = addChild(make<Wire>());
  vista->follow(*baseNode_);
  // ball_ is still null here, but update returns at once while halted_ is true, as it is until the
  // first dive.
  startUpdates();
  listen({.began = [this](const Touch&) { return dive(); }});

  const auto fall = [this](float distance) { return checkBallCanUp(distance); };
  ball_ = addChildAt(make<WireBall>("image/WireBounce/WireBounce_niao.png", fall), kBallStart, kBallZ);
  addStartAnimate();
}

void WireBounceLayer::addStartAnimate() {
  sounds().WireBounceStart();
  ball_->setVisible(true);
  ball_->setScale(0);
  ball_->run(sequence(scaleTo(0.1f, 1.2f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1)));
}

bool WireBounceLayer::dive() {
  if (touchLocked_) return false;
  startPlay();
  // The first touch launches and dives in one: startMove sets a rise, and speedUp below replaces
  // it at once.
  if (!std::exchange(launched_, true)) {
    ball_->startMove();
    halted_ = false;
  }
  ball_->speedUp();
  return true;
}

void WireBounceLayer::update(float) {
  if (halted_) return;
  if (ball_->y() <= kLostAtY) gameOver();
  baseNode_->checkBaseNodeMove();
  checktrangleCollision();
}

bool WireBounceLayer::checkBallCanUp(float fall) {
  WireBlock* block = baseNode_->blockAt(ball_->x());
  // Judged before the ball moves: one that is already below the block's top has met its side, not
  // come down on it.
  const bool struckSide = block && ball_->y() < block->top();
  ball_->shift({0, -fall});
  if (struckSide) gameOver();
  // From 527, with the top at 500.5, a dive goes to 501.5 and then to 475.5. The second step
  // counts as landed, and land lifts the ball to 500.5.
  if (!block || struckSide || ball_->y() > block->top()) return false;
  land(*block);
  return true;
}

void WireBounceLayer::land(WireBlock& block) {
  ball_->setY(block.top());
  addScore(1);
  sounds().playEffect("music/WireBounce/Wirebounce_jump.mp3");
  baseNode_->stamp(block);
  // Ends the spin of the last bounce too, so that spins don't add up.
  ball_->stopAllActions();
  ball_->setScale(1);  // a quick first tap cuts the pop-in short
  ball_->run(forever(rotateBy(0.8f, 720)));
}

void WireBounceLayer::checktrangleCollision() {
  // A copy, because removeItem takes from the wire's list during the loop.
  for (Sprite* item : std::vector(baseNode_->items())) {
    const Vec2 foot = item->worldPosition();
    // The core stands on the item's foot: an item 100 by 100 has one of 48 by 48, centred across.
    const Size core = item->size() * kItemHitShare;
    if (!ball_->touches({foot - Vec2(core.width / 2, 0), core})) continue;

    const Vec2 middle = foot + Vec2(0, item->height() / 2);
    if (item->tag() == Wire::kWatermelonTag) {
      collectWatermelon(middle);
    } else if (item->tag() == Wire::kStarTag) {
      collectStar(middle);
    } else {
      return gameOver();
    }
    baseNode_->removeItem(*item);
  }
}

void WireBounceLayer::gameOver() {
  // More than one test can fail in the same step; the first call counts.
  if (std::exchange(halted_, true)) return;
  ball_->stopMove();
  ball_->setVisible(false);
  shakeLayer(*this, 0.2f, {0, 40});
  coinLayer().shakeDirector();
  addChildAt(effects().npcHeadDeath(kDeathColor), ball_->position());
  sounds().playOneOf("music/Floors/Floors_die_0%d.mp3", 4);
  after(0.5f, "ending", [this] {
    if (canContinue()) sounds().playEffect("music/GameFail2.mp3");
    continueOrFinish([this] { Resurrect(); });
  });
}

void WireBounceLayer::Resurrect() {
  touchLocked_ = true;
  const WireBlock* block = baseNode_->blockNearest(ball_->x());
  if (!block) return device().showMessageBox("SORRY!", "Data error");

  baseNode_->clearAround(ball_->x());
  // Brings the block's middle to half a ball's width left of the ball. With a ball 60 wide at 150
  // and the block at 180, the slide is -60 and the block ends at 120.
  baseNode_->slide(ball_->x() - block->worldPosition().x - ball_->width() / 2);
  ball_->stopAllActions();
  ball_->setPosition({kBallStart.x, block->y() + kRevivedAboveBlock});
  ball_->setVisible(false);
  ball_->setRotation(0);
  after(0.5f, "reappear", [this] { reappear(); });
}

void WireBounceLayer::reappear() {
  launched_ = false;
  touchLocked_ = false;
  addStartAnimate();
  addChildAt(effects().reviveArm(1), ball_->position() + kGlowOffset, kGlowZ);
  ball_->run(blink(0.5f, 3));
}

void WireBounceLayer::doShakeAction(float strength) { run(Shake::rattle({strength, 0})); }

bool WireBounceLayer::PointinTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
  // Writes the point as a plus shares of the sides to b and c. Dividing by the signed area lets
  // the corners run either way round; a flat triangle contains nothing.
  const float area = (b - a).cross(c - a);
  if (area == 0) return false;
  const float towardsB = (point - a).cross(c - a) / area;
  const float towardsC = (b - a).cross(point - a) / area;
  return towardsB >= 0 && towardsC >= 0 && towardsB + towardsC <= 1;
}

}  // namespace mv::wire_bouncer

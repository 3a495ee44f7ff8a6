/*
 * Builds one hoop out of its rim, physics bodies, track and backboard, and moves the set along one
 * of four paths. The hoop stands still until startMove() picks a path and turns updates on. From
 * then on each update() first moves the hoop itself and then brings the separate parts to its new
 * place.
 */
#include "games/physics/basketball/BallFrameNode.h"

#include "games/physics/basketball/Depths.h"
#include "games/physics/basketball/Masks.h"
#include "shell/play/Kit.h"

namespace mv::basketball {
namespace {

constexpr float kScale = 0.8f;
constexpr Vec2 kRimPosition{0, -80};
constexpr Vec2 kRimEnds[] = {{-77, -41}, {77, -41}};
// The sensor hangs 57 below the rim ends (98 - 41), which the hoop's scale makes 45.6 px on the
// court, so a ball coming from above passes between the ends before it reaches the sensor.
constexpr Vec2 kSensorPosition{0, -98};
constexpr Size kBodySize{10, 13};
constexpr Material kIron{.restitution = 0.9f, .friction = 0.5f};

constexpr float kTurnMargin = 100;         // px from the window's sides
constexpr float kLowestAboveMiddle = 160;  // px
constexpr float kDiveSeconds = 4;

float lowestY() { return windowHeight() / 2 + kLowestAboveMiddle; }

}  // namespace

// track_ and backboard_ are null until they are set here, and update() and removeSelf() use them
// unchecked, so a hoop has to be made through this method.
BallFrameNode* BallFrameNode::addTo(Node& court, Vec2 position, int category) {
  BallFrameNode* hoop = court.addChildAt(make<BallFrameNode>(category), position, kHoopZ);
  hoop->track_ = court.addChildAt(make<Sprite>("image/BasketBall/Basketball_Track.png"), position);
  hoop->track_->setScaleX(windowWidth());
  hoop->backboard_ = court.addChildAt(make<Sprite>("image/BasketBall/Basketball_Rebounded.png"), position);
  return hoop;
}

BallFrameNode& BallFrameNode::owning(const Node& part) { return static_cast<BallFrameNode&>(*part.parent()); }

BallFrameNode::BallFrameNode(int category)
    : category_(category), rim_(addChildAt(makeSkeleton("Basketball_lankuang"), kRimPosition)) {
  setScale(kScale);
  rim_->onComplete([this](const std::string&) { playCollisionEffect(RimMovement::Idle); });
  addBodies();
}

void BallFrameNode::addBodies() {
  for (Vec2 end : kRimEnds)
    attachBody(*addChildAt(make<Node>(), end), Shape::edgeBox(kBodySize, kIron), kRimEnd);
  attachBody(*addChildAt(make<Node>(), kSensorPosition), Shape::edgeBox(kBodySize), hoopSensor(category_));
}

void BallFrameNode::startMove(MOVE_MODE mode, float speed) {
  speed_ = speed;
  if (moveMode_ != MOVE_MODE::Idle) return;
  moveMode_ = mode;
  restY_ = y();
  startUpdates();
}

void BallFrameNode::removeSelf() {
  if (timeFrame_) timeFrame_->removeFromParent();
  track_->removeFromParent();
  backboard_->removeFromParent();
  removeFromParent();
}

void BallFrameNode::update(float) {
  switch (moveMode_) {
    case MOVE_MODE::Slide: slide(); break;
    case MOVE_MODE::Wrap: wrap(); break;
    case MOVE_MODE::Bob: bob(); break;
    case MOVE_MODE::Dive: slideAndDive(); break;
    case MOVE_MODE::Idle: break;
  }
  // The backboard still stands where the hoop was before this step, so the difference is the
  // step's move; after the backboard is set below, it would be zero.
  if (timeFrame_) timeFrame_->shift(position() - backboard_->position());
  track_->setPosition(position());
  backboard_->setPosition(position());
}

void BallFrameNode::slide() {
  shift({direction_ * speed_, 0});
  if (x() >= windowWidth() - kTurnMargin) direction_ = -1;
  if (x() <= kTurnMargin) direction_ = 1;
}

// The first three hoops drift right and any others left, round a loop of one and a half windows.
void BallFrameNode::wrap() {
  const bool rightwards = category_ <= kHoopCategories[2];
  shift({rightwards ? speed_ : -speed_, 0});
  // In a window 640 px wide, a hoop past 860 goes back to -100, and one below -220 goes to 740:
  // 960 px either way.
  if (rightwards && x() > 1.5f * windowWidth() - kTurnMargin) setX(-kTurnMargin);
  if (!rightwards && x() < kTurnMargin - windowWidth() / 2) setX(windowWidth() + kTurnMargin);
}

void BallFrameNode::bob() {
  shift({0, -direction_});
  if (y() <= lowestY()) direction_ = -1;
  if (y() >= restY_) direction_ = 1;
}

void BallFrameNode::slideAndDive() {
  if (diving_) return;
  const int before = direction_;
  slide();
  // A flipped direction means that the hoop has just reached a side. It then swoops to the middle
  // and back along the same curve, and slides off the other way once diving_ is cleared.
  if (direction_ == before) return;

  diving_ = true;
  const Vec2 toCentre = Vec2(windowWidth() / 2, lowestY()) - position();
  const Action down = curveBy(kDiveSeconds / 2, {0, toCentre.y}, toCentre, toCentre);
  run(sequence(down, down.reversed(), call([this] { diving_ = false; })));
}

}  // namespace mv::basketball

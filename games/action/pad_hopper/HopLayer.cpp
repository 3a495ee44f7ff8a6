/*
 * Keeps the hops in time with the pads: a pad moves one row nearer in one hop time, and the
 * player's jump lasts as long. When the front pad has finished its way out,
 * checkActionAndAddBlock() drops it, adds one at the back and calls playerJump(), which tests the
 * landing and starts the next hop. The front pad's step is thus the clock of the game. A pad's tag
 * is its row, counted from 1, and tells stepForward() how far to move it. The finger changes only
 * the player's x.
 */
#include "games/action/pad_hopper/HopLayer.h"

#include <array>

#include "shell/backdrop/LayeredClouds.h"
#include "shell/play/Kit.h"

namespace mv::pad_hopper {
namespace {

constexpr int kSlots = 4;
// The gaps are 360, 240 and 160 px. As each takes one hop, pads seem to speed up as they come
// nearer.
constexpr std::array<float, kSlots> kRowY{220, 580, 820, Pad::kFarY};
constexpr float kExitDrop = 480;  // px below the nearest row
constexpr float kLaneWidth = 75;
constexpr int kOuterLane = 2;
constexpr double kOuterLaneChance = 0.6;
constexpr float kSlideDistance = 150;
constexpr int kLastCalmScore = 10;
constexpr int kRestlessScore = 35;
constexpr int kSlidePercent = 26;
constexpr int kRestlessSlidePercent = 41;
// A tag of its own lets gameover() stop the steps and leave other actions running.
constexpr int kStepAction = 1;

constexpr float kPlayerScale = 0.8f;
constexpr float kPlayerReach = 50;  // px; the side of the box that takes pick-ups
constexpr float kHopHeight = 220;
constexpr int kHopMovement = 1;
constexpr float kDragGain = 2;
constexpr float kSteeringRate = 11;  // 1/s

enum Draw { kDrawNothing, kDrawStar, kDrawWatermelon };

}  // namespace

Scene* HopLayer::createScene() { return Scene::holding(make<HopLayer>()); }

HopLayer::HopLayer() : GameLayer({.continueFrom = 10}) {
  useSkeleton("image/JellyJump/JellyJump_renwu/JellyJump_renwu.ExportJson");
  useSkeleton("image/Hop/hop_bowen.ExportJson");
  addScoreBar();
  bag_.Add(kDrawNothing, 8);
  bag_.Add(kDrawStar, 1);
  bag_.Add(kDrawWatermelon, 1);
  clouds_ = LayeredClouds::addWithSky(*this, {.vista = true});

  // Pads count x from the middle of the window and the player from its left edge, so the two are
  // compared through worldPosition().
  blockNode_ = addChildAt(make<Node>(), {windowWidth() / 2, 0});
  player_ = addChildAt(makeSkeleton("JellyJump_renwu"), {windowWidth() / 2, kRowY[0]}, 5);
  player_->setAnchor({0.5f, 0});
  player_->setScale(kPlayerScale);
  initBaseBlock();

  listen({.began =
              [this](const Touch& touch) {
                if (!dead_) touchBegan(touch.position);
                return true;
              },
          .moved =
              [this](const Touch& touch) {
                if (!dead_) touchNow_ = touch.position;
              },
          .ended = [this](const Touch&) { touching_ = false; }});
}

void HopLayer::initBaseBlock() {
  for (int row = 0; row < kSlots; ++row) {
    // The first pad lies under the player, so the landing test in gamestart() succeeds.
    const int lane = row == 0 ? 0 : randomInt(-1, 1);
    blocks_.push_back(blockNode_->addChild(make<Pad>(row + 1, Vec2(lane * kLaneWidth, kRowY[row]))));
  }
}

void HopLayer::touchBegan(Vec2 location) {
  if (startPlay()) gamestart();
  // Equal points make the first steer() add no drag. The player glides to the finger, and later
  // movement counts double.
  lastTouch_ = touchNow_ = location;
  targetX_ = location.x;
  touching_ = true;
}

void HopLayer::update(float dt) {
  for (Pad* block : blocks_) block->followPerspective(dt);
  clouds_->scroll(dt);
  if (touching_) steer(dt);
}

void HopLayer::steer(float dt) {
  targetX_ += kDragGain * (touchNow_.x - lastTouch_.x);
  // Covers a share of the remaining way: with 100 px to go and a frame of 1/60 s, 11 / 60 * 100 is
  // about 18 px.
  player_->shift({kSteeringRate * dt * (targetX_ - player_->x()), 0});
  lastTouch_ = touchNow_;
}

void HopLayer::gamestart() {
  // Needed after a revival as well, because gameover() stops the timers.
  startUpdates();
  targetBlock_ = blocks_.front();
  playerJump();
  for (Pad* block : blocks_) stepForward(*block);
}

void HopLayer::stepForward(Pad& block) {
  const int slot = block.tag();
  // Measured from where the pad is, so a pad that is off its row reaches the next one exactly.
  // From 820, slot 3 drops 240 px to 580; slot 1 drops from 220 to -260, out of sight.
  const float drop = slot == 1 ? kExitDrop : block.y() - kRowY[slot - 2];
  block.run(
      sequence(moveBy(pace_.hopTime(), {0, -drop}), call([this, &block] { checkActionAndAddBlock(block); })),
      kStepAction);
}

void HopLayer::checkActionAndAddBlock(Pad& block) {
  if (block.tag() > 1) {
    block.stopAction(kStepAction);
    block.setTag(block.tag() - 1);
    return stepForward(block);
  }
  std::erase(blocks_, &block);
  block.removeFromParent();
  addBlock();
  // The hop may not have ended on this very frame, and playerJump() cuts off what is left.
  // Starting from the row keeps height errors from adding up.
  player_->setY(kRowY[0]);
  // Set before the jump that uses it. At 40 points a hop takes 0.8 - 40 * 0.005 = 0.6 s.
  pace_.advance(score());
  playerJump();
}

void HopLayer::addBlock() {
  const int lane = drawLane();
  Pad* block = blockNode_->addChild(make<Pad>(kSlots, Vec2(lane * kLaneWidth, Pad::kFarY)));
  block->appear();
  stepForward(*block);
  // The right outer lane, at 150 px, slides left to the middle, since sliding right would take it
  // out to 300 px.
  if (drawSlide()) block->slide(lane == kOuterLane ? -kSlideDistance : kSlideDistance);
  if (bag_.Next() == kDrawStar) {
    block->carry(Pad::kStar);
  } else if (bag_.Next() == kDrawWatermelon) {
    block->carry(Pad::kWatermelon);
  }
  blocks_.push_back(block);
}

int HopLayer::drawLane() const {
  // Odd scores give the right side and even ones the left, so a score of 7 puts the pad at 2 * 75
  // = 150 px.
  if (random48Fraction() < kOuterLaneChance) return score() % 2 == 1 ? kOuterLane : -kOuterLane;
  return randomInt(-kOuterLane, kOuterLane);
}

bool HopLayer::drawSlide() const {
  if (score() <= kLastCalmScore) return false;
  // From 11 to 34 points 26 pads in 100 slide, and from 35 on 41 in 100.
  return random48() % 100 < (score() < kRestlessScore ? kSlidePercent : kRestlessSlidePercent);
}

void HopLayer::playerJump() {
  if (!targetBlock_->isUnder(player_->x())) return gameover();
  collectPickUps();
  targetBlock_->showLanding();

  const float half = pace_.hopTime() / 2;
  player_->stopAllActions();
  player_->play(kHopMovement);
  player_->run(
      sequence(easeQuadOut(moveBy(half, {0, kHopHeight})), easeQuadIn(moveBy(half, {0, -kHopHeight}))));
  addScore(1);
  sounds().playEffect("music/Cactus_score.mp3");
  // There is a next pad, because addBlock() has already refilled the back of the row.
  targetBlock_ = *std::next(std::ranges::find(blocks_, targetBlock_));
}

void HopLayer::collectPickUps() {
  // A box 50 px wide and high, centred on the player's x and standing on its feet.
  const Rect reach{player_->x() - kPlayerReach / 2, player_->y(), kPlayerReach, kPlayerReach};
  if (Node* watermelon = targetBlock_->pickUpWithin(Pad::kWatermelon, reach)) {
    collectWatermelon(watermelon->worldPosition());
    watermelon->removeFromParent();
  }
  if (Node* star = targetBlock_->pickUpWithin(Pad::kStar, reach)) {
    collectStar(star->worldPosition());
    star->removeFromParent();
  }
}

void HopLayer::gameover() {
  sounds().playEffect("music/FallDie.mp3");
  stopAllTimers();
  for (Pad* block : blocks_) block->stopAction(kStepAction);
  player_->run(together(scaleTo(0.3f, 0.5f), easeIn(0.2f, moveTo(0.3f, {player_->x(), -100}))));
  // Touches are ignored from here until Resurrect().
  dead_ = true;
  if (!canContinue()) return showResult();
  after(1, "offer", [this] { continueOrFinish([this] { after(0.5f, "revive", [this] { Resurrect(); }); }); });
}

void HopLayer::Resurrect() {
  dead_ = false;
  // A finger held down since before the fall must not steer towards its old target.
  touching_ = false;
  // Read before the loop below removes this pad; gamestart() then sets targetBlock_ to the new
  // front pad.
  player_->setPosition({targetBlock_->worldPosition().x, kRowY[0]});
  player_->setScale(kPlayerScale);
  // From 0.6 s, say, hops restart at 0.8 s and lose 0.05 s at each landing until they are back at
  // 0.6 s.
  pace_.startSlowly();

  // Fresh pads neither slide nor carry anything.
  int slot = 0;
  // By reference, so each new pad takes the old one's place in the queue and the order holds.
  for (Pad*& block : blocks_) {
    Pad* fresh = blockNode_->addChild(make<Pad>(++slot, block->position()));
    std::exchange(block, fresh)->removeFromParent();
  }
  gamestart();
  showRevival(*player_);
}

}  // namespace mv::pad_hopper

/*
 * Builds a pillar from turf, a polygon of earth and a rock picture, and moves it along an eased
 * path. Update() has to be called each step, as it drives both the move and the melon. The parts
 * are drawn in the platform's own coordinates, with y 0 at the top and the earth below it, so
 * moving the node carries them along.
 */
#include "games/timing/rope_swing/SPlatform.h"

#include <array>

#include "engine/nodes/DrawNode.h"
#include "engine/render/TextureCache.h"
#include "games/timing/rope_swing/Diamond.h"
#include "shell/play/Kit.h"

namespace mv::rope_swing {
namespace {

constexpr float kTurfHeight = 32;   // px
constexpr float kDepth = 632;       // px from the top
constexpr float kDoubleReach = 16;  // px from the middle
constexpr float kMelonHeight = 50;  // px above the top
constexpr float kRiseRate = 2;      // moves a second
constexpr float kSlideRate = 3;

constexpr float kRockPeriod = 512;  // px; the width of its picture
constexpr float kEdgeWidth = 6;     // px
constexpr Tint kLitEdge{kWhite, 50};
constexpr Tint kShadedEdge{Color::hex(0x1c1d3a), 70};

Sprite* makeTiled(std::string_view themedPicture) {
  Sprite* sprite = makeSprite(themed(themedPicture), {0, 1});
  if (sprite->texture()) sprite->texture()->setTiles(true);
  return sprite;
}

// Eases from 0 to 1 with an overshoot: at 0.5 it already gives about 1.09, and later it sinks back
// to 1.
float backOut(float progress) {
  const float rest = progress - 1;
  return 1 + rest * rest * (2.70158f * rest + 1.70158f);
}

}  // namespace

// If the platform before began at 480 in the picture and is 96 px wide, this one begins at 576 -
// 512 = 64.
SPlatform::SPlatform(Vec2 corner, float width, const SPlatform* before)
    : earthNode_(addChild(make<DrawNode>())),
      rock_(addChild(makeTiled("image/SwingHero/theme_%s/rock.png"))),
      rockStart_(before ? std::fmod(before->rockStart_ + before->width(), kRockPeriod) : 0) {
  SetPosAndWidth(corner, width);
}

// DrawTop() and AddDoubleIcon() add new children each time, so a second call would double the turf
// and the mark.
void SPlatform::SetPosAndWidth(Vec2 corner, float width) {
  setPosition(corner);
  setSize({width, 0});
  DrawTop();
  DrawDown();
  AddDoubleIcon();
}

void SPlatform::DrawTop() {
  addChild(makeTiled("image/DriveCar/theme_%s/Car_Land.png"))->setTextureRect({0, 0, width(), kTurfHeight});
}

void SPlatform::DrawDown() {
  const float wall = width() - rightInset_;
  earthNode_->clear();
  fillEarth(leftInset_, wall, {firstPixelOf(themed("image/DriveCar/theme_%s/earthColor.png"))});
  if (leftInset_ > 0) fillEarth(leftInset_, leftInset_ + kEdgeWidth, kLitEdge);
  if (rightInset_ > 0) fillEarth(wall - kEdgeWidth, wall, kShadedEdge);

  rock_->setPosition({leftInset_, -kTurfHeight});
  // The inset is added to the start within the picture too, so the pattern stays in place when the
  // inset goes.
  rock_->setTextureRect({rockStart_ + leftInset_, 0, wall - leftInset_, kDepth - kTurfHeight});
}

void SPlatform::fillEarth(float left, float right, Tint tint) {
  earthNode_->addPolygon(std::array{Vec2(left, -kTurfHeight), Vec2(right, -kTurfHeight), Vec2(right, -kDepth),
                                    Vec2(left, -kDepth)},
                         tint);
}

void SPlatform::Move(Vec2 corner, Pace pace) {
  moveStart_ = position();
  moveDelta_ = corner - moveStart_;
  moveProgress_ = 0;
  moving_ = true;
  fastMove_ = pace == Pace::Rise;
}

void SPlatform::Update(float dt, const SPlayer& player) {
  if (moving_) advanceMove(dt);
  if (melon_) melon_->onupdate(dt, player);
}

void SPlatform::advanceMove(float dt) {
  // Capped at 1, where backOut() gives 1, so that the move ends on its corner.
  moveProgress_ = std::min(moveProgress_ + (fastMove_ ? kRiseRate : kSlideRate) * dt, 1.f);
  setPosition(moveStart_ + moveDelta_ * backOut(moveProgress_));
  moving_ = moveProgress_ < 1;
  if (!moving_ && fastMove_ && melon_) melon_->setVisible(true);
}

void SPlatform::HideLeftInset() {
  leftInset_ = 0;
  DrawDown();
}

void SPlatform::HideRightInset() {
  rightInset_ = 0;
  DrawDown();
}

void SPlatform::AddDoubleIcon() {
  pointIcon_ = addChildAt(makeSprite(themed("image/StickHero/theme_%s/StickHero_Point.png"), {0.5f, 0}),
                          {width() / 2, 0});
}

void SPlatform::RemoveDoubleIcon() {
  if (pointIcon_) std::exchange(pointIcon_, nullptr)->removeFromParent();
}

void SPlatform::BlinkDoubleIcon() {
  if (pointIcon_) pointIcon_->run(blink(0.5f, 4));
}

bool SPlatform::IsGetDouble(float landingX) const {
  // Strictly under 16 px, and only while the mark exists: a 96 px platform at x 300 has its middle
  // at 348, so 333 counts and 332 does not.
  return pointIcon_ && std::abs(landingX - centreX()) < kDoubleReach;
}

void SPlatform::AddDiamond(Vec2 corner) {
  // The platform must already have a parent here.
  melon_ = parent()->addChild(make<Diamond>(corner + Vec2(width() / 2, kMelonHeight)));
}

void SPlatform::RemoveDiamond() {
  // melon_ is kept, since Update() has still to drive the fall.
  if (melon_) melon_->Fall();
}

void SPlatform::removeWithMelon() {
  if (melon_) std::exchange(melon_, nullptr)->removeFromParent();
  removeFromParent();
}

}  // namespace mv::rope_swing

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

float backOut(float progress) {
  const float rest = progress - 1;
  return 1 + rest * rest * (2.70158f * rest + 1.70158f);
}

}  // namespace

SPlatform::SPlatform(Vec2 corner, float width) : earthNode_(addChild(make<DrawNode>())) {
  SetPosAndWidth(corner, width);
}

void SPlatform::SetPosAndWidth(Vec2 corner, float width) {
  setPosition(corner);
  setSize({width, 0});
  DrawTop();
  DrawDown();
  AddDoubleIcon();
}

void SPlatform::DrawTop() {
  Sprite* land = addChild(makeSprite(themed("image/DriveCar/theme_%s/Car_Land.png"), {0, 1}));
  if (land->texture()) land->texture()->setTiles(true);
  land->setTextureRect({0, 0, width(), kTurfHeight});
}

void SPlatform::DrawDown() {
  const Color earthColour = firstPixelOf(themed("image/DriveCar/theme_%s/earthColor.png"));
  const float wall = width() - rightInset_;
  earthNode_->clear();
  earthNode_->addPolygon(std::array{Vec2(leftInset_, -kTurfHeight), Vec2(wall, -kTurfHeight),
                                    Vec2(wall, -kDepth), Vec2(leftInset_, -kDepth)},
                         {earthColour});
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
  return pointIcon_ && std::abs(landingX - centreX()) < kDoubleReach;
}

void SPlatform::AddDiamond(Vec2 corner) {
  melon_ = parent()->addChild(make<Diamond>(corner + Vec2(width() / 2, kMelonHeight)));
}

void SPlatform::RemoveDiamond() {
  if (melon_) melon_->Fall();
}

void SPlatform::removeWithMelon() {
  if (melon_) std::exchange(melon_, nullptr)->removeFromParent();
  removeFromParent();
}

}  // namespace mv::rope_swing

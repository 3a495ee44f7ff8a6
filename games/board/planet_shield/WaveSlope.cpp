/*
 * Gives a flat disc the look of a turning ball. Two copies of one surface picture drift right
 * behind a round stencil and take turns to fill the gap on the left, while cracks drift at the
 * same pace until they are past the edge. A scissor around the drawing bounds what shows.
 */
#include "games/board/planet_shield/WaveSlope.h"

#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/nodes/Clipping.h"
#include "engine/render/Canvas.h"
#include "shell/play/Props.h"

namespace mv::planet_shield {
namespace {

constexpr char kSurfacePicture[] = "image/DefendEarth/DefendEarth_Xigua.png";
constexpr Vec2 kDrift{0.5f, 0};          // px a step
constexpr float kCrackOverrun = 20;      // px past the surface's width
constexpr float kScissorHeadroom = 200;  // px
constexpr int kCrackPictures = 3;
constexpr int kShadowZ = 100;

}  // namespace

WaveSlope::WaveSlope() {
  surfaces_ = {makeSprite(kSurfacePicture, {0.5f, 0}), makeSprite(kSurfacePicture, {0.5f, 0})};
  setSize(surfaces_[0]->size());
  addChildAt(makeSprite("image/DefendEarth/DefendEarth_Yingzi.png", {1, 0.5f}), {width(), height() / 2},
             kShadowZ);

  Sprite* disc = makeSprite("image/DefendEarth/DefendEarth_Yuan.png", {1, 0.5f});
  disc->setPosition(size().centre());
  clip_ = addChildAt(make<ClippingNode>(disc), {width() / 2, 0});
  clip_->addChild(surfaces_[0], -1)->setName("content");
  clip_->addChildAt(surfaces_[1], {width(), 0}, -2)->setName("content2");
  startUpdates();
}

void WaveSlope::addBomb(Vec2 worldPosition) {
  const std::string picture =
      format("image/DefendEarth/DefendEarth_Posun_%d.png", randomInt(1, kCrackPictures));
  // Cracks start at depth 100 and go down by one, so a newer crack lies beneath the older ones but
  // above the surfaces at -1 and -2.
  cracks_.add(clip_->addChildAt(make<Sprite>(picture), clip_->worldToLocal(worldPosition), nextCrackZ_--));
}

void WaveSlope::visit(Canvas& canvas, const Placement& parent) const {
  // The push and the pop must stay paired around the drawing, or the scissor would also cut nodes
  // drawn later.
  onBeforeVisitScissor(canvas);
  Node::visit(canvas, parent);
  onAfterVisitScissor(canvas);
}

void WaveSlope::onBeforeVisitScissor(Canvas& canvas) const {
  canvas.pushScissor({position(), {width(), height() + kScissorHeadroom}});
}

void WaveSlope::onAfterVisitScissor(Canvas& canvas) const { canvas.popScissor(); }

void WaveSlope::update(float) {
  for (Sprite* surface : surfaces_) surface->shift(kDrift);
  for (int i : {0, 1}) {
    // A copy that has gone a full width is placed one width left of the other, so they stay edge
    // to edge. At width 400, the copies at 0 and 400 move to 0.5 and 400.5, and the second then
    // goes to -399.5.
    if (surfaces_[i]->x() >= width()) surfaces_[i]->setX(surfaces_[1 - i]->x() - width());
  }
  for (Sprite* crack : cracks_.all()) {
    crack->shift(kDrift);
    if (crack->x() >= width() + kCrackOverrun) crack->removeFromParent();
  }
}

}  // namespace mv::planet_shield

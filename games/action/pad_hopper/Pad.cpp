/*
 * Gives a pad false perspective by deriving its scale from its y alone. The scale has to be
 * renewed as the pad moves, which followPerspective() does. Steps, slides, drift and the landing
 * bounce are all relative moves, so they can overlap on one pad.
 */
#include "games/action/pad_hopper/Pad.h"

#include "engine/text/Label.h"
#include "shell/play/Kit.h"

namespace mv::pad_hopper {
namespace {

constexpr Vec2 kFarScale{0.4, 0.3};   // twice that at the bottom of the window
constexpr float kPickUpScale = 0.5f;  // on screen, at any distance
constexpr float kDriftSpeed = 15;     // px/s
constexpr float kSlideSeconds = 0.5f;
constexpr float kSlotFontSize = 70;

}  // namespace

Pad::Pad(int slot, Vec2 position) : Sprite(themed("image/Hop/%s/Hop_circle01.png")) {
  setTag(slot);
  setPosition(position);
  Label* number = addChildAt(make<Label>(format("%d", slot), kSlotFontSize), size().centre());
  number->setAnchor({0.5f, 0.5f});
  number->setAlignment(Align::Centre, VerticalAlign::Centre);
  number->setTag(kSlotLabel);
  number->setVisible(false);
  rescale();
}

void Pad::fadeInLate(Node& node) {
  // Hidden at once, or it would show during the delay; it is fully visible after 0.9 s.
  node.setOpacity(0);
  node.run(sequence(delay(0.2f), fadeIn(0.7f)));
}

void Pad::slide(float distance) {
  // Out and back cancel out, so a round of one second leaves the pad in its lane, apart from
  // drift.
  run(forever(sequence(easeExpoOut(moveBy(kSlideSeconds, {distance, 0})), delay(0),
                       easeExpoOut(moveBy(kSlideSeconds, {-distance, 0})), delay(0))));
}

void Pad::carry(PickUp kind) {
  Sprite* pickUp =
      addChild(makeSprite(kind == kStar ? kStarPicture : kWatermelonPicture, {0.5f, 0}), 0, kind);
  pickUp->setPosition(size().centre());
  pickUp->addChildAt(makeSprite(themed("image/Hop/%s/touying.png"), {0.5f, 1}), {pickUp->width() / 2, 0}, -1);
  // Lets the shadow, a child of the pick-up, fade in with it.
  pickUp->setPassesOpacity(true);
  fadeInLate(*pickUp);
  pickUp->run(bobbing(1, 20));
  rescale();
}

void Pad::followPerspective(float dt) {
  rescale();
  // At exactly zero copysign would still push the pad to one side, so middle pads are left alone.
  if (x() != 0) shift({std::copysign(kDriftSpeed * dt, x()), 0});
}

void Pad::rescale() {
  // At y = 220 the factor is 1 + 760 / 980, about 1.78, which gives a scale of 0.71 by 0.53.
  const Vec2 scale = kFarScale * (1 + (kFarY - y()) / kFarY);
  setScale(scale.x, scale.y);
  for (PickUp kind : {kStar, kWatermelon}) {
    // Cancels the pad's own scale: at the far row 0.5 / 0.4 = 1.25, and 1.25 * 0.4 is 0.5 again.
    if (Node* pickUp = child(kind)) pickUp->setScale(kPickUpScale / scale.x, kPickUpScale / scale.y);
  }
}

bool Pad::isUnder(float worldX) const { return std::abs(worldX - worldPosition().x) <= box().width / 2; }

Node* Pad::pickUpWithin(PickUp kind, const Rect& heroBox) const {
  Node* pickUp = child(kind);
  // The box lies around the pad's place, so the pick-up's bobbing does not affect the catch.
  return pickUp && Rect::around(worldPosition(), pickUp->size()).intersects(heroBox) ? pickUp : nullptr;
}

void Pad::showLanding() {
  setPicture(themed("image/Hop/%s/Hop_circle02.png"));
  const Action down = moveBy(0.05f, {0, -10});
  // Goes to -10, 0, +10 and back to 0 px in 0.2 s, so the pad keeps its row.
  run(sequence(down, down.reversed(), down.reversed(), down));
  addChildAt(effects().playOnce("hop_bowen"), size().centre(), 5)->setAnchor({0.5f, 0.4f});
}

}  // namespace mv::pad_hopper

/*
 * Builds and moves the tray pieces and tints the ring pictures. A drag runs lift, then follow,
 * then goHome if the drop is refused; each of the last two stops the move before it, so that two
 * moves don't fight over the position.
 */
#include "games/board/rings/RingPiece.h"

#include "engine/action/Actions.h"
#include "engine/base/Format.h"

namespace mv::rings {
namespace {
constexpr Size kGrip{170, 170};
constexpr float kPopInterval = 0.1f;  // s between the rings of one piece
constexpr int kLiftedZ = 10;
constexpr int kReturnedZ = 2;
}  // namespace

Sprite* makeRing(int size, int color) {
  Sprite* ring = make<Sprite>(format("image/Rings/rings_1_%d.png", size + 1));
  ring->setColor(kPalette[color]);
  return ring;
}

Action popIn(float growSeconds) {
  return sequence(scaleTo(growSeconds, 1.2f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1));
}

RingPiece::RingPiece(const Block& rings, int slot, Vec2 home) : Widget(kGrip), rings_(rings), home_(home) {
  setTag(slot);
  setPosition(home);
  for (int size = 0; size < kSizes; ++size) {
    if (!rings.has(size)) continue;
    // childCount() is read before the ring is added: the first ring starts at once and the second
    // after 0.1 s, whatever their sizes.
    const float wait = kPopInterval * childCount();
    Sprite* ring = addChildAt(makeRing(size, rings.colors[size]), kGrip.centre());
    ring->setTag(trayRingTag(size, rings.colors[size]));
    ring->setScale(0);
    ring->run(sequence(delay(wait), popIn(0.2f)));
  }
}

void RingPiece::lift(Vec2 finger) {
  run(moveTo(0.1f, finger + kAboveFinger));
  setZ(kLiftedZ);
}

// The lift may still be under way, and would carry the piece off the finger.
void RingPiece::follow(Vec2 finger) {
  stopAllActions();
  setPosition(finger + kAboveFinger);
}

void RingPiece::goHome() {
  stopAllActions();
  run(moveTo(0.2f, home_));
  setZ(kReturnedZ);
}

}  // namespace mv::rings

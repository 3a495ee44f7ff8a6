/*
 * Draws a dashed line from one cell to the other with a pulsing stop sign halfway, and marks,
 * raises and pulses both cells until dismiss undoes it.
 */
#include "games/board/hex_merge/BlockedSign.h"

#include "engine/action/Actions.h"

namespace mv::hex_merge {
namespace {
constexpr Size kDash{8, 20};
constexpr float kDashPitch = 35;
constexpr float kPulseTime = 0.2f;  // s each way
constexpr float kSwollen = 1.2f;
constexpr float kShrunk = 0.8f;
constexpr int kMarkTag = 1;
}  // namespace

BlockedSign::BlockedSign(CellGird& from, CellGird& to) : ends_{&from, &to} {
  const Vec2 offset = to.position() - from.position();
  setPosition(from.position());
  // Turns the node so that its own y axis points at the second cell. The dashes and the sign then
  // need only a distance along y.
  setRotation(toDegrees(offset.angleTo({0, 1})));
  addDashes(offset.length());
  addChildAt(make<Sprite>("image/Connect/no.png"), {0, offset.length() / 2})
      ->run(forever(sequence(scaleTo(kPulseTime, kSwollen), scaleTo(kPulseTime, kShrunk))));

  for (CellGird* cell : ends_) {
    cell->addChildAt(make<Sprite>("image/Connect/red.png"), cell->size().centre(), -1)->setTag(kMarkTag);
    cell->pulse(kPulseTime, kSwollen, kShrunk);
    cell->setZ(5);
  }
}

void BlockedSign::addDashes(float length) {
  for (float y = 0; y < length; y += kDashPitch) {
    // The last dash is cut to fit: for a length of 80 they start at 0, 35 and 70, and the third is
    // 10 high.
    const Rect part{0, 0, kDash.width, std::min(kDash.height, length - y)};
    addChildAt(make<Sprite>("image/Connect/connect.png", part), {0, y})->setAnchor({0, 0.5f});
  }
}

void BlockedSign::dismiss() {
  for (CellGird* cell : ends_) {
    cell->setZ(1);
    cell->settle();
    cell->removeChild(kMarkTag);
  }
  removeFromParent();
}

}  // namespace mv::hex_merge

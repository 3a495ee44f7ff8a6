/*
 * Serves both figures with one class: the gunman gets two hands that shoot turns, and an enemy
 * gets a delayed shot that ends the game unless it is stopped first.
 */
#include "games/action/twin_guns/GunRole.h"

#include "engine/base/Log.h"
#include "games/action/twin_guns/GunFuLayer.h"
#include "shell/play/Kit.h"

namespace mv::twin_guns {
namespace {
constexpr char kHandPicture[] = "image/GunFu/gun_hand.png";
constexpr float kAimTime = 2;  // s
constexpr int kShotTag = 10;
}  // namespace

GunRole::GunRole(std::string_view picture, Kind kind) : Sprite(picture), kind_(kind) {
  if (kind == Kind::Gunman) {
    // Each hand is anchored at its inner end, so it turns about the body.
    leftHand_ = addChildAt(makeSprite(kHandPicture, {1, 0.5f}), {44, 114});
    rightHand_ = addChildAt(makeSprite(kHandPicture, {0, 0.5f}), {72, 114});
  } else {
    run(sequence(delay(kAimTime), call([this] { shootPlayerAction(); })), kShotTag);
  }
}

void GunRole::shoot(Vec2 point) {
  // An enemy has no hands, and the pointers used below would be null.
  if (kind_ != Kind::Gunman) return;
  const Vec2 aim = point - windowCentre();
  // Each hand is measured from its own outward direction, so a level aim gives 0 on either side. A
  // point straight above or below goes to the right hand.
  const bool right = aim.x >= 0;
  (right ? rightHand_ : leftHand_)->setRotation(toDegrees(aim.angleTo({right ? 1 : -1, 0})));
}

void GunRole::shootPlayerAction() {
  logLine("射击");
  if (auto* game = dynamic_cast<GunFuLayer*>(parent())) game->gameOver();
}

void GunRole::StopShootAction() {
  logLine("");
  stopAction(kShotTag);
}

}  // namespace mv::twin_guns

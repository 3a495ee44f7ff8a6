/*
 * Gives an item the picture, tint, crop or bobbing motion that its kind calls for, and swaps a
 * spring's picture when it is let go.
 */
#include "modes/tilt_jumper/Item.h"

#include "shell/play/Props.h"

namespace mv::tilt_jumper {
namespace {

// By kind.
constexpr const char* kPictures[] = {"image/ModeDoodle36/DoodleJump_Spring_1.png",
                                     "image/ModeDoodle36/DoodleJump_BigSpring_1.png",
                                     kPropellerPicture,
                                     "image/ModeDoodle36/DoodleJump_Rocket.png",
                                     kStarPicture,
                                     kWatermelonPicture};
constexpr Rect kPropellerAtRest{0, 0, 96, 64};
constexpr Color kBigSpringRed{255, 0, 0};

}  // namespace

// The kind's number picks the picture, so the table must keep the order of the enum.
Item::Item(Kind kind) : Sprite(kPictures[static_cast<int>(kind)]), kind_(kind) {
  setAnchor({});
  if (kind == Kind::BigSpring) setColor(kBigSpringRed);
  if (kind == Kind::Propeller) setTextureRect(kPropellerAtRest);
  if (kind == Kind::Star || kind == Kind::Watermelon) run(bobbing(1, 20));
}

void Item::uncoil() {
  // Whatever is not a plain spring gets the big spring's picture, so this suits the two springs
  // alone.
  setPicture(kind_ == Kind::Spring ? "image/ModeDoodle36/DoodleJump_Spring_2.png"
                                   : "image/ModeDoodle36/DoodleJump_BigSpring_2.png");
}

}  // namespace mv::tilt_jumper

/*
 * Throws an item in from one edge of the window and lets it fall out at the bottom, where it
 * removes itself. Being punched or deflected gives it a new velocity and marks it as hit, so that
 * the game no longer tests it against the fist.
 */
#include "games/timing/puncher/Item.h"

#include "shell/play/Kit.h"

namespace mv::puncher {
namespace {

constexpr float kGravity = -10;
constexpr float kKnockedGravity = -45;
constexpr Vec2 kKnockedVelocity{0, 10};
constexpr float kDeflection = -1.2f;

std::string pictureOf(Item::Kind kind) {
  if (kind == Item::Kind::Watermelon) return kWatermelonPicture;
  // The number of the kind is part of the file name, so the order of the kinds has to match the
  // pictures.
  return format("image/FishFist/FishFist_Hamburger_%d.png", static_cast<int>(kind));
}

}  // namespace

Item::Item(Kind kind, bool fromRight) : FishFistRole(pictureOf(kind)), kind_(kind) {
  setPosition({fromRight ? windowWidth() : 0, windowHeight() * randomReal(0.3f, 0.5f)});
  // It flies inwards and up at first: from the right, for example, at {-6, 9}, and gravity ends
  // the rise after 0.9 s.
  velocity_ = {randomInt(5, 7) * (fromRight ? -1 : 1), randomInt(8, 10)};
  gravity_ = kGravity;

  if (kind == Kind::Steel) {
    // The animation is shown in place of the picture, which still gives the item its size.
    setOpacity(0);
    addEffect("dayu_chuanjia", 0.5f);
  }
  if (kind == Kind::Fire) addEffect("dayu_huohanbao", 1);
  if (kind == Kind::Sway) addEffect("dayu_duhanbao", 0.5f);
}

void Item::addEffect(const char* animation, float heightFraction) {
  addChildAt(makeSkeleton(animation), {width() / 2, height() * heightFraction}, 1);
}

void Item::fly(float dt) {
  move(dt);
  if (y() <= -box().height) removeFromParent();
}

void Item::knockAway() {
  hit_ = true;
  // The sideways speed is lost, and under the stronger gravity the item rises for only about 0.2 s
  // before it drops.
  velocity_ = kKnockedVelocity;
  gravity_ = kKnockedGravity;
  addChildAt(make<Sprite>("image/FishFist/FishFist_Hamburger_6.png"), size().centre(), 1)
      ->run(blink(30, 100));
  const float tilt = randomInt(20, 30);
  setRotation(randomInt(0, 1) == 1 ? -tilt : tilt);
}

void Item::deflect() {
  hit_ = true;
  // It goes back the way it came, a fifth faster: 6 becomes -7.2.
  velocity_ = {velocity_.x * kDeflection, randomInt(5, 10)};
}

}  // namespace mv::puncher

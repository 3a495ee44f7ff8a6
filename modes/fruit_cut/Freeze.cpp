/*
 * Lays frost pictures over the layer and slows the stage while a spell lasts. The owner calls
 * start, then runsOut at each step, and end once that returns true.
 */
#include "modes/fruit_cut/Freeze.h"

#include "modes/fruit_cut/Art.h"
#include "shell/play/Kit.h"

namespace mv::fruit_cut {
namespace {

// At half speed these 5 s last about 10 s for the player.
constexpr float kFreezeTime = 5;  // s of game time
constexpr float kFrozenTimeScale = 0.5f;

}  // namespace

Freeze::Freeze(Node& layer)
    : overlay_(layer.addChildAt(make<Sprite>(fruitPicture("BingDong")), windowCentre(), kFrostZ)),
      title_(layer.addChildAt(make<Sprite>(fruitPicture("freeze")),
                              {windowWidth() / 2, 0.8f * windowHeight() + 20}, kFrostZ)) {
  overlay_->setScale(windowWidth() / overlay_->width(), windowHeight() / overlay_->height());
  for (Sprite* picture : {overlay_, title_}) picture->setVisible(false);
}

void Freeze::start() {
  active_ = true;
  // A second start during a spell refills the time; it does not add to it.
  timeLeft_ = kFreezeTime;
  stage().setTimeScale(kFrozenTimeScale);
  for (Sprite* picture : {overlay_, title_}) {
    picture->stopAllActions();  // the last thaw may still be fading it
    picture->setVisible(true);
    picture->setOpacity(255);
  }
}

bool Freeze::runsOut(float dt) {
  if (!active_) return false;
  timeLeft_ -= dt;
  return timeLeft_ <= 0;
}

void Freeze::end() {
  active_ = false;
  stage().setTimeScale(1);
  BingdongVisibleFalse();
}

void Freeze::BingdongVisibleFalse() {
  // The pictures stay in the layer at opacity 0, which is why start sets the opacity again.
  for (Sprite* picture : {overlay_, title_}) picture->run(fadeOut(0.8f));
}

}  // namespace mv::fruit_cut

/*
 * Grows a ball to full size in 0.3 s and makes it ready 0.3 s later; when deleted, it can leave a
 * fading splash of its own colour in its parent.
 */
#include "games/action/ball_dodger/Stone.h"

#include "shell/play/Kit.h"

namespace mv::ball_dodger {

Stone::Stone() : Sprite(kBallPicture) {
  setScale(0);
  run(sequence(scaleTo(0.3f, 1), delay(0.3f), call([this] { setReady(); })));
}

void Stone::deleteSelf(Splash splash) {
  if (splash == Splash::Long) {
    Sprite* streak = addSplash(4, 6);
    // Anchored at its left end, the streak stretches out one way instead of from its middle.
    streak->setAnchor({0, 0.5f});
    streak->shift({10, 0});
    streak->setScaleX(0);
    streak->run(sequence(delay(0.1f), scaleTo(0.3f, 1), fadeOut(0.3f), removeSelf()));
  } else if (splash == Splash::Round) {
    Sprite* blot = addSplash(1, 3);
    blot->setScale(0);
    blot->run(sequence(scaleTo(0.1f, 1), fadeOut(0.3f), removeSelf()));
  }
  // Comes last, because addSplash() needs the ball's parent, position and colour.
  removeFromParent();
}

Sprite* Stone::addSplash(int firstPicture, int lastPicture) {
  auto* splash =
      make<Sprite>(format("image/Charles/charles_mozi_%d.png", randomInt(firstPicture, lastPicture)));
  splash->setColor(color());
  return parent()->addChildAt(splash, position());
}

}  // namespace mv::ball_dodger

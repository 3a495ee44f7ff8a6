/*
 * Sizes a theme's card at every step by its distance from the window's centre, and plays the
 * breaking of its lock. While that animation runs, a flag keeps the sizing from interfering, and
 * an event tells the screen when it is over.
 */
#include "shell/themes/ThemePic.h"

#include "core/audio/MusicManager.h"
#include "core/config/DataConfig.h"
#include "core/data/GameDataManager.h"
#include "core/data/Look.h"
#include "core/events/QMEventHelper.h"
#include "engine/action/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/ImageView.h"

namespace mv {
namespace {

constexpr int kLockTag = 666;
constexpr int kLockZ = 20;
constexpr int kUnlockEffectZ = 6666;
constexpr float kSlideThreshold = 1;  // a card sounds as it shrinks below this scale

float scaleDistanceFor(float maxScale) {
  // With a largest scale of 1 the middle is 0.85, and the result is 225.1 / 0.15, about 1501. A
  // card 225.1 away from the centre then has exactly the scale 0.85. The largest scale must stay
  // above the smallest, or the divisor is 0.
  const float middle = (maxScale + ThemePic::kSmallestScale) / 2;
  return (middle * 206 + 50) / (maxScale - middle);
}

}  // namespace

// The distance is derived from the largest scale, so that member has to be declared first.
ThemePic::ThemePic(int themeIndex)
    : maxScale_(byScreen(0.9f, 1.0f, 0.95f)), scaleDistance_(scaleDistanceFor(maxScale_)) {
  addChild(make<Sprite>("theme/zhuti/theme_" + config().themes()[themeIndex].key + ".png"));
  lock_ = addChild(make<ImageView>("theme/zhuti/theme_suo.png"), kLockZ, kLockTag);
  lock_->setVisible(!gameData().isThemeOwned(themeIndex));
  startUpdates();
}

void ThemePic::update(float) {
  if (unlocking_) return;
  const float distance = std::abs(worldPosition().x - windowCentre().x);
  // For a distance of 1501, a card 300 away gets about 0.8; from about 450 on it stays at 0.7.
  setScale(std::clamp((scaleDistance_ - distance) / scaleDistance_, kSmallestScale, maxScale_));
  const bool sliding = scaleX() < kSlideThreshold;
  // The last step's answer is kept, so a card sounds once as it passes the threshold and not at
  // every step below it.
  if (sliding && !slidePlayed_) sounds().playEffect("music/Slide.mp3");
  slidePlayed_ = sliding;
}

void ThemePic::setasPicked(float seconds) {
  sounds().playEffect("music/Slidestop.mp3");
  run(scaleTo(seconds, maxScale_));
}

void ThemePic::doUnlockAni() {
  // Without this, update would overwrite the scale that the bounce below sets.
  unlocking_ = true;
  lock_->setVisible(false);
  auto* effect = addChild(make<Skeleton>("zhutijiesuo"), kUnlockEffectZ);
  sounds().playEffect("music/Theme_unlock.mp3");
  effect->play(0);
  effect->onComplete([this, effect](const std::string&) {
    effect->removeFromParent();
    eventHub().dispatchQMEvent(events::kThemeUnlockShown);
    unlocking_ = false;
  });
  // The bounce is relative to the present scale and ends on it, after 0.512 seconds in all.
  const float scale = scaleX();
  run(sequence(scaleTo(0.128f, scale * 0.875f), scaleTo(0.096f, scale * 1.05f),
               scaleTo(0.128f, scale * 0.97f), scaleTo(0.16f, scale)));
}

}  // namespace mv

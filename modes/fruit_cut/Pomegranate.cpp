/*
 * Takes the bonus fruit from its rise through catch, hits and cracking to the burst and payout.
 * fingerMoved catches it and counts hits, while update measures how long it has been held or let
 * go and decides when it cracks. From there a layer timer and the burst's callback carry it on
 * without update. The owner learns of each stage through the events.
 */
#include "modes/fruit_cut/Pomegranate.h"

#include "engine/nodes/ColorLayer.h"
#include "modes/fruit_cut/Art.h"
#include "modes/fruit_cut/CameraShock.h"
#include "modes/fruit_cut/HitCounter.h"
#include "shell/play/Kit.h"

namespace mv::fruit_cut {
namespace {

constexpr int kAnimationTag = 123;
constexpr float kCatchRadius = 80;        // px
constexpr float kHitRadius = 400;         // px
constexpr float kSampleInterval = 0.08f;  // s
constexpr float kLongestHold = 4;         // s
constexpr float kLongestRelease = 1;      // s
constexpr float kLostBelow = -100;        // px
constexpr float kCrackTime = 0.5f;        // s before the burst, in which hits still count
constexpr float kZoom = 1.5f;
constexpr int kDimOpacity = 20;
constexpr int kMostRays = 8;
constexpr int kHitsPerWatermelon = 10;

Action wrench(int mostDegrees) {
  return together(rotateBy(0.1f, randomInt(-mostDegrees, mostDegrees)), Shake::create(0.1f, 20));
}

}  // namespace

Pomegranate::Pomegranate(Node& layer, Events events)
    : layer_(layer),
      events_(std::move(events)),
      burst_(layer),
      counter_(layer.addChildAt(make<HitCounter>(), windowCentre(), kHitCounterZ)) {
  bigBoxUp();
}

void Pomegranate::bigBoxUp() {
  sounds().playEffect("music/MBSorting/Revev_start.mp3");
  fruit_ = layer_.addChild(Box64::create(fruitPicture("shiliu1")), kPomegranateZ, kPomegranateTag);
  fruit_->setPosition({windowWidth() / 2, -fruit_->height() / 2});
  fruit_->spin = 180;
  // By these numbers it climbs for 1.33 s and peaks 800 px above its start, once the random launch
  // delay is over.
  fruit_->velocity = {0, 1200};
  fruit_->acceleration = {0, -900};

  glow_ = layer_.addChildAt(make<Sprite>(fruitPicture("shiliu_guang")), fruit_->position(), kPomegranateZ);
  glow_->setName("bigBoxNight");
  glow_->run(forever(sequence(scaleTo(1, 1.1f), scaleTo(1, 1), scaleTo(1, 0.9f))));

  Skeleton* animation = fruit_->addChild(makeSkeleton("daxigua"), 1, kAnimationTag);
  animation->setPosition(fruit_->size().centre());
  animation->setScale(0.85f);
}

void Pomegranate::update(float dt) {
  if (phase_ == Phase::Rising) {
    fruit_->update(dt);
    // The fruit may start below the limit, but hasFallenBelow also asks that it is no longer
    // rising, so the wait and the climb do not count as a miss.
    if (!fruit_->hasFallenBelow(kLostBelow)) return;
    phase_ = Phase::Missed;
    return events_.missed();
  }

  // It runs on during the cracking too, because fingerMoved spaces its samples by it.
  heldTime_ += dt;
  if (released_) releaseTime_ += dt;
  if (phase_ != Phase::Held) return;
  // fingerDown resets the release time, so two lifts of 0.6 s with a touch between them do not add
  // up to a crack.
  if (releaseTime_ > kLongestRelease) {
    crack();
  } else if (heldTime_ > kLongestHold) {
    timedOut_ = true;
    fruit_->setScale(1);
    crack();
  }
}

void Pomegranate::fingerDown() {
  released_ = false;
  releaseTime_ = 0;
}

// Lifting the finger before the catch does not start the release count.
void Pomegranate::fingerUp() { released_ = phase_ != Phase::Rising; }

void Pomegranate::fingerMoved(Vec2 point) {
  const float distance = fruit_->position().distanceTo(point);
  // After a catch the same move goes on below, but hold has just set lastHitPoint_ to this point,
  // so it cannot count as a hit.
  if (phase_ == Phase::Rising && distance < kCatchRadius) hold(point);
  if (phase_ != Phase::Held && phase_ != Phase::Cracking) return;
  if (heldTime_ - lastSampleAt_ <= kSampleInterval || distance >= kHitRadius) return;
  lastSampleAt_ = heldTime_;
  // A hit takes a quarter window of travel from the last hit point, 250 px in a window 1000 px
  // wide, so a finger at rest scores nothing.
  if (point.distanceTo(lastHitPoint_) > windowWidth() / 4) hit(point);
}

void Pomegranate::hold(Vec2 point) {
  phase_ = Phase::Held;
  lastHitPoint_ = point;
  layer_.addChild(make<ColorLayer>(kBlack, kDimOpacity), kDimZ);
  glow_->stopAllActions();
  glow_->setVisible(false);
  fruit_->run(sequence(moveTo(0.3f, windowCentre() + Vec2(0, 20)), moveTo(0.1f, windowCentre())));
  layer_.run(scaleTo(0.5f, kZoom));
}

void Pomegranate::hit(Vec2 point) {
  const Vec2 centre = fruit_->position();
  fruit_->removeChild(kAnimationTag);
  if (hitCount_ > 0) {
    addDaoGuang(layer_, centre);
    // hitCount_ is still the old count here, so the eight rays come with hits 3, 5, 7 and on to
    // 17.
    if (hitCount_ % 2 == 0 && std::ssize(rays_) < kMostRays) addBossCutNight(centre);
  }
  lastHitPoint_ = point;
  events_.hit();
  counter_->showHit(++hitCount_, centre);
  splashJuice(layer_, "xiguaParticle.plist", centre, 1.3f, fruit_->z() + 1);
  recoil();
  sounds().playEffect(kCutSound);
}

void Pomegranate::recoil() {
  if (timedOut_) {
    straighten(layer_);
    return fruit_->setRotation(randomInt(-40, 40));
  }
  fruit_->setScale(0.7f * randomPercent(75, 125));
  // A wrench, or the move to the centre after the catch, is left to finish, so that quick hits do
  // not pile up turns.
  if (fruit_->actionCount() > 0) return;
  fruit_->run(wrench(40));
  // The turn is relative and random, so the layer is set straight at the end.
  layer_.run(sequence(wrench(15), callWithNode(straighten)));
}

void Pomegranate::addBossCutNight(Vec2 point) {
  const int angle = randomInt(0, 359);
  Sprite* ray = layer_.addChildAt(makeSprite(fruitPicture("shiliu_guang2"), {0.5f, 0}),
                                  point + Vec2::atAngle(toRadians(angle)) * 10, kRayZ);
  // The angle counts counter-clockwise from the right and rotation clockwise: 90 leaves the ray
  // upright, 0 turns it by 90 degrees.
  ray->setRotation(90 - angle);
  ray->setScaleY(randomInt(5, 8) / 10.f);
  rays_.push_back(ray);
}

void Pomegranate::crack() {
  phase_ = Phase::Cracking;
  events_.cracked();
  CameraShockBig3(layer_, 6);
  straighten(layer_);
  layer_.run(scaleTo(0.05f, 1));
  burst_.splatterCentre();
  layer_.after(kCrackTime, "burst", [this] { hideBigBox(); });
}

void Pomegranate::hideBigBox() {
  phase_ = Phase::Burst;
  events_.burst();
  counter_->showTotal(hitCount_);
  sounds().stopAllEffects();
  sounds().playEffect("music/ModeFruitCut64/Fruits_bomb.mp3");
  for (Sprite* ray : std::exchange(rays_, {})) ray->removeFromParent();
  // The splats are placed around the window's centre, so the fruit goes there first to give the
  // pieces the same origin.
  fruit_->setPosition(windowCentre());
  // It is hidden but kept, as the payout still reads its position.
  fruit_->setVisible(false);
  burst_.explode(*fruit_, [this] { shuiguozhiOut(); });
}

void Pomegranate::shuiguozhiOut() {
  counter_->fadeAway();
  // Whole tens count, plus one: 27 hits pay 3 watermelons, and fewer than 10 still pay 1.
  events_.paid(fruit_->position(), hitCount_ / kHitsPerWatermelon + 1);
}

}  // namespace mv::fruit_cut

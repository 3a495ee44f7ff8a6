/*
 * Runs a game of meteors against a planet at the centre of the window. A touch starts the meteors
 * and sets which way the shield turns; each update turns it, then tests the meteors against planet
 * and shield. A rock that gets through costs a life, and the last life lost leads to an offer to
 * continue or to the planet's burst and the result. The burst drops planet and shield, so updates
 * must not run after it.
 */
#include "games/board/planet_shield/DefendEarthLayer.h"

#include "core/bridge/BridgeAd.h"
#include "shell/play/Kit.h"

namespace mv::planet_shield {
namespace {

constexpr float kTurnStep = 5;        // degrees a step
constexpr float kMeteorInterval = 1;  // s
constexpr float kEndingDelay = 1.5f;  // s before the offer or the result
constexpr float kResumeDelay = 0.5f;  // s
constexpr int kLives = 3;

constexpr Ending kEnding{.continueFrom = 10, .state = RunState::Fail};

std::string effectFile(const char* name) { return format("image/DefendEarth/effect/%s.plist", name); }

}  // namespace

Scene* DefendEarthLayer::createScene() {
  BridgeAd::openMultipleTouch();
  return Scene::holding(make<DefendEarthLayer>());
}

DefendEarthLayer::DefendEarthLayer() : GameLayer(kEnding) {
  useSkeleton(Meteor::kSpeedLinesFile);
  addScoreBar().addLifeDot();
  addChild(CloudLayer::create({.floor = true, .hills = true}));

  planet_ = addChild(WaveSlope::create());
  planet_->setPosition(windowCentre() - planet_->size().centre());
  planetRim_ = addChildAt(make<Sprite>("image/DefendEarth/DefendEarth_yuan_2.png"), windowCentre());
  shield_ = addChildAt(make<Shield>(), windowCentre());

  // A cancelled touch counts as a lifted one, or the finger count would never return to zero and
  // the shield would keep turning.
  const auto lifted = [this](const Touch&) { onTouchEnded(); };
  listen({.began = [this](const Touch& touch) { return onTouchBegan(touch); },
          .moved = [this](const Touch& touch) { onTouchMoved(touch); },
          .ended = lifted,
          .cancelled = lifted});
  startUpdates();
}

bool DefendEarthLayer::onTouchBegan(const Touch& touch) {
  if (startPlay()) startMeteors();
  const bool onTheLeft = touch.position.x <= windowWidth() / 2;
  turning_ = onTheLeft ? Turning::CounterClockwise : Turning::Clockwise;
  sounds().playEffect(onTheLeft ? "music/DefendEarth/Earth_spin_02.mp3"
                                : "music/DefendEarth/Earth_spin_01.mp3");
  // The newest finger sets the direction. With two down, lifting either one leaves the shield
  // turning that way until the other lifts too.
  ++fingersDown_;
  return true;
}

void DefendEarthLayer::onTouchEnded() {
  if (--fingersDown_ == 0) turning_ = Turning::Still;
}

void DefendEarthLayer::startMeteors() {
  every(kMeteorInterval, "meteor", [this] { addCollision(); });
}

void DefendEarthLayer::addCollision() { meteors_.add(addChild(make<Meteor>())); }

void DefendEarthLayer::update(float) {
  // The enum's values, -1, 0 and 1, serve as the sign: 5 degrees back, none or 5 forward for each
  // update, whatever time has passed.
  shield_->setRotation(shield_->rotation() + static_cast<int>(turning_) * kTurnStep);
  checkCollision();
}

void DefendEarthLayer::checkCollision() {
  for (Meteor* meteor : meteors_.all()) {
    // The planet is tested first, so a meteor that reaches both in one step counts against the
    // planet and scores nothing.
    if (meteor->position().distanceTo(windowCentre()) <= planet_->width() / 2) {
      hitPlanet(*meteor);
      // gameOver() removes all the meteors, so the loop must end here.
      if (planetHits_ >= kLives) return gameOver();
    } else if (shield_->touches(meteor->worldPosition(), meteor->radius())) {
      hitShield(*meteor);
    }
  }
}

void DefendEarthLayer::hitPlanet(Meteor& meteor) {
  for (const char* splash : {"xiguaParticle", "xiguapi"})
    addParticles(*this, effectFile(splash), meteor.position());
  shakeLayer(*this, 0.2f, {0, 40});
  coinLayer().shakeDirector();
  sounds().playOneOf("music/ModeArcade/Eat_01_00%d.mp3", 3);
  // A watermelon makes the same splash and noise but costs no life and leaves no crack.
  if (!meteor.isWatermelon()) {
    setPlanetHits(planetHits_ + 1);
    run(Shake::create(0.1f, 15));
    planet_->addBomb(meteor.worldPosition());
  }
  meteor.removeFromParent();
}

void DefendEarthLayer::hitShield(Meteor& meteor) {
  shield_->showHit();
  if (meteor.isWatermelon()) collectWatermelon(meteor.worldPosition());
  meteor.removeFromParent();
  addScore(1);
  sounds().playEffect("music/DefendEarth/Earth_hit.mp3");
}

void DefendEarthLayer::setPlanetHits(int hits) {
  planetHits_ = hits;
  coinLayer().refreshLifeDot(hits);
}

// The timers are stopped before the offer's own timer is set. If no continue is left, the planet
// bursts at once; otherwise the offer comes after 1.5 s, with the planet still whole for a resumed
// game.
void DefendEarthLayer::gameOver() {
  stopAllTimers();
  meteors_.removeAll();
  if (!canContinue()) return addGameOverLayer();
  after(kEndingDelay, "offer",
        [this] { continueOrFinish([this] { Resurrect(); }, [this] { addGameOverLayer(); }); });
}

void DefendEarthLayer::Resurrect() {
  // The hits go back to zero, so a continued game has all three lives again.
  setPlanetHits(0);
  after(kResumeDelay, "resume", [this] {
    startUpdates();
    startMeteors();
  });
}

void DefendEarthLayer::addGameOverLayer() {
  for (const char* blast : {"xiguabaozha", "xiguabaozha2", "xiguabaozha3"}) {
    addParticles(*this, effectFile(blast), planet_->box().centre(), 10);
  }
  sounds().playEffect("music/DefendEarth/Earth_bomb.mp3");
  // The blasts above needed the planet's box, so it goes only now. The pointers are cleared
  // because the nodes leave the scene, and update() uses them unchecked.
  std::exchange(planetRim_, nullptr)->removeFromParent();
  std::exchange(planet_, nullptr)->removeFromParent();
  std::exchange(shield_, nullptr)->removeFromParent();
  after(kEndingDelay, "result", [this] { showResult(); });
}

}  // namespace mv::planet_shield

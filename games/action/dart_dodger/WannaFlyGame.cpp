/*
 * Runs a round of climbing and falling: touches set the bird's state, and an update checks the
 * window's edges, scrolls the clouds, moves the bird and then looks for what it touches. The
 * bird's Dead state doubles as the game's own flag for being over. Points are gathered with their
 * fraction and passed on to the score and to the traffic's stage. A death stops updates and
 * spawning, and a second later leads to the result or to an offer to revive.
 */
#include "games/action/dart_dodger/WannaFlyGame.h"

#include "shell/play/FallMark.h"
#include "shell/play/Kit.h"

namespace mv::dart_dodger {
namespace {

constexpr float kPointsPerSecond = 5;  // of falling
constexpr float kStarPoints = 2;
constexpr float kContinueAbove = 50;  // points, with their fraction

enum Depth { kBirdZ = 8, kScoreBarZ = 9, kOfferZ = 101 };

}  // namespace

Scene* WannaFlyGame::createScene() { return Scene::holding(make<WannaFlyGame>()); }

WannaFlyGame::WannaFlyGame() : GameLayer({.offerZ = kOfferZ, .state = RunState::Fail}) {
  // Comes first because it registers the skeletons: WannaFlyBird::create gives null for a name
  // that is not registered.
  infoData();
  clouds_ = LayeredClouds::addWithSky(*this, {.rising = true, .mirrored = false, .vista = true});
  traffic_ = addChild(make<Traffic>());
  bird_ = addChildAt(WannaFlyBird::create("iWannaFly_zhujue"), windowCentre(), kBirdZ);
  addScoreBar({.z = kScoreBarZ});
  const auto release = [this](const Touch&) {
    // A finger lifted after a crash must not set Falling, which would bring the bird out of Dead.
    if (!over()) bird_->setBirdState(E_BirdState::Falling);
  };
  listen({.began = [this](const Touch&) { return touchBegan(); }, .ended = release});
  startUpdates();
  every(1, "motes", [this] { createStar(); });
}

// A new run, with no points yet. The darts, their stage and their pace start with the traffic itself.
void WannaFlyGame::infoData() {
  points_ = 0;
  loadEffect();
}

void WannaFlyGame::loadEffect() {
  for (const char* name : {"chidaojinbi", "iWannaFly_zhujue", "iWannaFly_xigua", "iWannaFly_suduxian"}) {
    useSkeleton(format("image/iWannaFly/%s/%s.ExportJson", name, name));
  }
}

bool WannaFlyGame::touchBegan() {
  if (over()) return false;
  if (startPlay()) traffic_->startSpawning(0);
  sounds().playEffect("music/Fly_fly.mp3");
  bird_->setBirdState(E_BirdState::Climbing);
  return true;
}

void WannaFlyGame::update(float dt) {
  checkEdges();
  clouds_->scroll(dt);
  // checkEdges may just have ended the run, and before the first touch the bird hangs still.
  if (over() || !started()) return;

  if (bird_->birdState() == E_BirdState::Falling) addPoints(kPointsPerSecond * dt);
  bird_->updateData();
  playCollide();
}

void WannaFlyGame::checkEdges() {
  const float margin = bird_->height() / 2;
  if (bird_->y() >= margin && bird_->y() <= windowHeight() - margin) return;
  sounds().iwannaFlyDead();
  gameOver();
  addChildAt(makeOutMark(), bird_->position());
}

void WannaFlyGame::playCollide() {
  // A hazard ends the step, so a star touched at the same moment no longer counts.
  if (const Node* hazard = traffic_->hazardAt(bird_->hitBox())) {
    if (hazard->tag() == Traffic::kMissile) {
      sounds().playEffect("music/Fly_die.mp3");
    } else {
      sounds().iwannaFlyDead();
    }
    return gameOver();
  }
  if (Sprite* watermelon = traffic_->watermelonAt(bird_->box())) {
    collectWatermelon(watermelon->position());
    addChildAt(effects().eatCoinEffect(), watermelon->position());
    watermelon->removeFromParent();
  }
  if (Sprite* star = traffic_->starAt(bird_->box())) {
    addPoints(kStarPoints);
    coinLayer().collisionStar(star->position());
    star->removeFromParent();
  }
}

void WannaFlyGame::addPoints(float points) {
  points_ += points;
  // At 60 steps a second, a step of falling adds about 0.08 points, so the whole part changes only
  // about every twelfth step.
  if (const int whole = static_cast<int>(points_); whole != score()) setScore(whole);
  traffic_->setStage(points_);
}

// A mote that drifts up past the bird, so that the bird seems to be falling.
void WannaFlyGame::createStar() {
  const Vec2 below{randomInt(1, static_cast<int>(windowWidth())), -100};
  Particles* mote = addChildAt(make<Particles>("image/iWannaFly/iWannaFly_keli.plist"), below);
  mote->setScale(randomInt(50, 100) / 100.f);
  mote->setOpacity(randomInt(150, 255));
  const Action rise = moveBy(randomInt(3, 8), {0, windowHeight() + 100});
  mote->run(rise);
  // The removal waits for the delayed rise, so a mote lasts from 0.5 + 3 to 1 + 8 seconds.
  mote->run(sequence(delay(randomInt(50, 100) / 100.f), rise, removeSelf()));
}

void WannaFlyGame::gameOver() {
  coinLayer().shakeDirector();
  shakeLayer(*this, 0.2f, {0, 20});
  stopUpdates();
  traffic_->stopSpawning();
  bird_->setBirdState(E_BirdState::Dead);
  after(1, "ending", [this] {
    // With 50.3 points the score reads 50 and the offer still comes; with exactly 50 it does not.
    if (points_ <= kContinueAbove || continueOffered()) return showResult();
    showContinueOffer([this] { revive(); });
  });
}

void WannaFlyGame::revive() {
  bird_->setVisible(true);
  bird_->setBirdState(E_BirdState::Falling);
  // The bird may have died at an edge. It must be back inside before updates start, or checkEdges
  // would end the run again.
  bird_->setPosition({windowWidth() / 2, windowHeight() * 0.75f});
  showRevival(*bird_);
  startUpdates();
  traffic_->restart();
}

}  // namespace mv::dart_dodger

/*
 * Runs the shoot-out: update raises one or two enemies at each interval, and a tap either removes
 * the enemy under it or counts as a miss. The third miss or an enemy's shot leads to gameOver, and
 * over_ then blocks updates and taps until Resurrect. An enemy's tag is its place, which keeps two
 * from sharing one.
 */
#include "games/action/twin_guns/GunFuLayer.h"

#include "engine/nodes/ColorLayer.h"
#include "engine/physics/PhysicsScene.h"
#include "shell/play/Kit.h"

namespace mv::twin_guns {
namespace {
constexpr int kPlaces = 6;
constexpr int kPlaceJitter = 10;  // px
constexpr int kHitPoints = 3;
constexpr int kFatalMisses = 3;
constexpr int kOpeningPaceUpTo = 60;  // points
constexpr int kEnemyZ = 2;
}  // namespace

Scene* GunFuLayer::createScene() { return PhysicsScene::holding(make<GunFuLayer>()); }

GunFuLayer::GunFuLayer() : GameLayer(Ending{}) { addChild(make<ColorLayer>(kBlack)); }

void GunFuLayer::update(float dt) {
  if (over_) return;
  calcCurrentShowEnemyTime();
  enemyTimer_ += dt;
  if (enemyTimer_ < enemyInterval_) return;
  enemyTimer_ = 0;
  addEnemy();
}

void GunFuLayer::calcCurrentShowEnemyTime() {
  if (score() <= kOpeningPaceUpTo) enemyInterval_ = kWaveInterval;
}

std::vector<int> GunFuLayer::shuffledFreePlaces() const {
  std::vector<int> places{0};
  for (int place = 1; place < kPlaces; ++place) {
    places.push_back(place);
    // Shuffles while filling: each new place swaps with a random one of those so far, itself
    // included. Place 2 may end at index 0, 1 or 2.
    std::swap(places[place], places[random48() % (place + 1)]);
  }
  for (const GunRole* enemy : enemies_.all()) std::erase(places, enemy->tag());
  return places;
}

void GunFuLayer::addEnemy() {
  // The offsets are set from outside this class, and a short list would be read past its end
  // below.
  if (slotOffsets_.size() < kPlaces) return;
  std::vector<int> places = shuffledFreePlaces();
  if (places.empty()) return;

  // The limit matters when one place is free and the draw is 2: resize would then add a second
  // entry, 0, which may be taken.
  places.resize(std::min<std::size_t>(places.size(), random48() % 2 + 1));
  for (int place : places) {
    const Vec2 jitter{randomInt(-kPlaceJitter, kPlaceJitter), randomInt(-kPlaceJitter, kPlaceJitter)};
    GunRole* enemy =
        enemies_.add(addChild(make<GunRole>(kRolePicture, GunRole::Kind::Enemy), kEnemyZ, place));
    enemy->setPosition(windowCentre() + slotOffsets_[place] + jitter);
  }
}

bool GunFuLayer::onTouchBegan(const Touch& touch) {
  if (over_) return true;
  startPlay();
  player_->shoot(touch.position);
  // Only a tap that hits nobody raises the count. Hits do not reset it, so three misses in all end
  // the round.
  if (!checkHitEnemy(touch.position) && ++misses_ == kFatalMisses) gameOver();
  return true;
}

bool GunFuLayer::checkHitEnemy(Vec2 point) {
  GunRole* hit = enemies_.first([point](const GunRole& enemy) { return enemy.box().contains(point); });
  if (!hit) return false;
  hit->playDie();
  addScore(kHitPoints);
  return true;
}

void GunFuLayer::gameOver() {
  over_ = true;
  // Cancels the shots still pending, so that none calls gameOver again during the pause or the
  // offer.
  for (GunRole* enemy : enemies_.all()) enemy->StopShootAction();
  run(sequence(delay(0.5f), call([this] { offerContinue(); })));
}

// Unlike the usual offer, this one comes after every death.
void GunFuLayer::offerContinue() {
  showContinueOffer([this] { Resurrect(); }, [this] { addGameOverLayer(); });
}

void GunFuLayer::Resurrect() {
  misses_ = 0;
  // The remaining enemies have lost their shots and would keep their places without ever firing.
  for (GunRole* enemy : enemies_.all()) enemy->playDie();
  over_ = false;
}

void GunFuLayer::addGameOverLayer() {
  sounds().playEffect("music/GameFail.mp3");
  showResult();
}

void GunFuLayer::doShakeAction(float strength) { run(Shake::rattle({strength, 0})); }

}  // namespace mv::twin_guns

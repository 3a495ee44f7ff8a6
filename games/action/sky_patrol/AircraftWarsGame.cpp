/*
 * Timers fill three lists with bullets, birds and props, and update() tests these against each
 * other and against the plane. The first touch takes off and starts the spawning. A crash stops
 * the updates and the volleys but not the spawning, and leaves the plane to play its own end;
 * revive() then brings in a new one, and takeOff() restarts what gameOver() stopped. In between
 * hero_ is null for a while, so code that uses it has to depend on dead_, on the volley timer or
 * on running updates.
 */
#include "games/action/sky_patrol/AircraftWarsGame.h"

#include "core/bridge/BridgeAd.h"
#include "engine/scene/Scene.h"
#include "shell/play/Kit.h"

namespace mv::sky_patrol {
namespace {

constexpr float kDragGain = 1.2f;
constexpr float kVolleyInterval = 0.2f;  // s
constexpr float kPowerSeconds = 10;
constexpr float kPropReach = 50;  // px
// A flyer of 100 by 80 px keeps a core of 60 by 48 around its position.
constexpr float kCoreShare = 0.6f;
constexpr int kForegroundZ = 9;
constexpr char kVolleyTimer[] = "volley";

constexpr Ending kEnding{.continueFrom = 50, .offerZ = 101, .state = RunState::Fail};

// Where a bird or the plane can be hurt: wing tips do not count.
Rect coreOf(const Node& flyer) { return Rect::around(flyer.position(), flyer.size() * kCoreShare); }

}  // namespace

Scene* AircraftWarsGame::createScene() { return Scene::holding(make<AircraftWarsGame>()); }

AircraftWarsGame::AircraftWarsGame() : GameLayer(kEnding) {
  BridgeAd::hideAds();
  infoData();
  loadEffect();
  addScoreBar();
  clouds_ = LayeredClouds::addWithSky(*this, {.vista = true});
  createHero();
  listen({.began =
              [this](const Touch& touch) {
                if (startPlay()) {
                  takeOff();
                  startSpawning();
                }
                // Remembered so that the plane moves by the distance dragged and does not jump to
                // the finger.
                lastTouch_ = touch.position;
                return true;
              },
          .moved = [this](const Touch& touch) { planeMove(touch.position); }});
}

void AircraftWarsGame::pauseGame() {
  for (Aircraft* bird : enemies_.all()) bird->pause(PausedBy::PauseWindow);
}

void AircraftWarsGame::resumeGame() {
  for (Aircraft* bird : enemies_.all()) bird->resume(PausedBy::PauseWindow);
}

// A new run: single shots, and nothing in the sky.
void AircraftWarsGame::infoData() {
  bulletType_ = Volley::Single;
  bullets_.removeAll();
  enemies_.removeAll();
  props_.removeAll();
  powerTime_ = kPowerSeconds;
  dead_ = false;
}

// Has to come before any bird is made: Aircraft::create() looks up its skeleton by name, and
// createEnemies() gives up when it gets null.
void AircraftWarsGame::loadEffect() {
  for (const char* name : {"zhujue", "niao1", "niao2", "niao3", "niao4", "daoju1", "daoju2"}) {
    useSkeleton(format("image/Aircraft/dafeiji_%s/dafeiji_%s.ExportJson", name, name));
  }
  useSkeleton("image/DuckShakeOff/DuckOff_xigua/DuckOff_xigua.ExportJson");
}

void AircraftWarsGame::createHero() {
  hero_ = addChildAt(make<Plane>(), {windowWidth() / 2, windowHeight() / 4}, kForegroundZ);
}

// These go on to the end, so that the sky stays alive behind the continue offer and the result.
void AircraftWarsGame::startSpawning() {
  every(1, "small birds", [this] { createEnemySmall(); });
  every(3, "middle bird", [this] { createEnemyMiddle(); });
  every(10, "big bird", [this] { createEnemyBig(); });
  every(30, "guns", [this] { porpDoubleButtle(); });
  every(25, "bomb", [this] { propBomb(); });
  every(20, "watermelon", [this] { createCoin(); });
}

void AircraftWarsGame::takeOff() {
  dead_ = false;
  startUpdates();
  every(kVolleyInterval, kVolleyTimer, [this] { createPlayBullet(); });
}

void AircraftWarsGame::planeMove(Vec2 finger) {
  // Also keeps a drag away from hero_ while it is null.
  if (dead_) return;
  // A finger that moves 50 px takes the plane 60 px.
  hero_->steerBy((finger - lastTouch_) * kDragGain);
  lastTouch_ = finger;
}

void AircraftWarsGame::createPlayBullet() {
  sounds().playEffect("music/Aircraft/Birds_shoot.mp3");
  hero_->showGuns(bulletType_);
  for (const Shot& shot : hero_->shotsOf(bulletType_)) {
    Sprite* bullet =
        addChildAt(make<Sprite>(themed("image/Aircraft/theme_%s/PlaneAttack_Bullet.png")), shot.from);
    // The shot covers its whole way in one second and then leaves the scene.
    bullets_.add(bullet)->run(sequence(moveBy(1, shot.way), removeSelf()));
  }
}

void AircraftWarsGame::createEnemySmall() { createEnemies(Aircraft::E_Plane_State::Small, randomInt(1, 3)); }

void AircraftWarsGame::createEnemyMiddle() { createEnemies(Aircraft::E_Plane_State::Middle, 1); }

void AircraftWarsGame::createEnemyBig() { createEnemies(Aircraft::E_Plane_State::Big, 1); }

void AircraftWarsGame::createEnemies(Aircraft::E_Plane_State kind, int count) {
  const Aircraft::Breed& breed = Aircraft::breedOf(kind);
  for (int i = 0; i < count; ++i) {
    Aircraft* bird = Aircraft::create(breed.skeleton);
    if (!bird) return;
    // Must come before dive(), or each bird would fall at the pace of a small one.
    bird->setPlaneState(kind);
    bird->dive();
    enemies_.add(addChild(bird));
    bird->setHp(breed.hits);
    bird->setEx(breed.points);
    bird->play(0);
  }
}

// One of the two guns, by chance.
void AircraftWarsGame::porpDoubleButtle() {
  createProp(randomInt(1, 2) == 1 ? Prop::Kind::DoubleBullet : Prop::Kind::TripleBullet);
}

void AircraftWarsGame::propBomb() { createProp(Prop::Kind::Bomb); }

void AircraftWarsGame::createCoin() { createProp(Prop::Kind::Watermelon); }

void AircraftWarsGame::createProp(Prop::Kind kind) { props_.add(addChild(make<Prop>(kind), kForegroundZ)); }

void AircraftWarsGame::update(float dt) {
  powerTime_ -= dt;
  // Puts the single shots back once the time has run out. Repeating it at later steps changes
  // nothing.
  if (powerTime_ < 0) bulletType_ = Volley::Single;
  buttleCollision();
  propCollision();
  // Comes after the props, because gameOver() sets hero_ to null and propCollision() reads it.
  playerCollision();
  clouds_->scroll(dt);
}

// At most one bird goes down in a step.
void AircraftWarsGame::buttleCollision() {
  for (Aircraft* bird : enemies_.all()) {
    const auto hits = [core = coreOf(*bird)](const Sprite& bullet) {
      return core.contains(bullet.position());
    };
    // Each bullet that hits is removed before the next search, so it counts once. A bird with 3
    // hit points that meets 2 bullets in one step keeps 1 and lives on.
    while (Sprite* bullet = bullets_.first(hits)) {
      bullet->removeFromParent();
      bird->takeHit();
      if (bird->getHp() > 0) continue;
      bird->playKillSound();
      // The bird has left the scene, so the search for more bullets must end here.
      return destroy(*bird);
    }
  }
}

void AircraftWarsGame::propCollision() {
  // Measured between the two positions, and one prop is taken in a step; another within reach
  // waits for the next.
  Prop* prop =
      props_.first([this](const Prop& p) { return p.position().distanceTo(hero_->position()) < kPropReach; });
  if (!prop) return;
  switch (prop->kind()) {
    case Prop::Kind::DoubleBullet: powerUp(Volley::Double); break;
    case Prop::Kind::TripleBullet: powerUp(Volley::Triple); break;
    case Prop::Kind::Watermelon: collectWatermelon(prop->position()); break;
    case Prop::Kind::Bomb:
      jolt();
      bombAllBirds();
      break;
  }
  // Last, since the watermelon's case still needs the position.
  prop->removeFromParent();
}

void AircraftWarsGame::playerCollision() {
  const Rect core = coreOf(*hero_);
  // The plane counts by its core, but a bird by its whole box, so a bird's wing tip in the plane's
  // middle is enough.
  if (enemies_.first([&](const Aircraft& bird) { return bird.box().intersects(core); })) gameOver();
}

void AircraftWarsGame::powerUp(Volley volley) {
  bulletType_ = volley;
  // Starts the time again and does not add to it: a second gun caught after 4 s leaves 10 s, not
  // 16.
  powerTime_ = kPowerSeconds;
  hero_->showGuns(volley);
  sounds().AircraftCollisionProp();
}

void AircraftWarsGame::destroy(Aircraft& bird) {
  addScore(bird.getEx());
  if (bird.getEx() > 1) showScorePopUp(*this, bird.position(), bird.getEx(), E_JiFen_Color::Theme2);
  addParticles(*this, bird.feathers(), bird.position(), kForegroundZ);
  // Everything above reads the bird, so it is removed last.
  bird.removeFromParent();
}

void AircraftWarsGame::bombAllBirds() {
  sounds().AircraftCollisionBomb();
  for (Aircraft* bird : enemies_.all()) destroy(*bird);
}

void AircraftWarsGame::jolt() {
  coinLayer().shakeDirector();
  shakeLayer(*this, 0.2f, {0, 20});
}

void AircraftWarsGame::gameOver() {
  dead_ = true;
  stopUpdates();
  stopTimer(kVolleyTimer);
  jolt();
  sounds().playOneOf("music/zaga/Zaga_die_0%d.mp3", 4);
  sounds().playEffect("music/Dual/Dual_die.mp3");
  // The position is copied now, because hero_ is already null when the timer fires.
  after(0.3f, "wreck", [this, where = hero_->position()] {
    addParticles(*this, "image/Aircraft/dafeiji_siwang.plist", where, kForegroundZ);
  });
  // hero_ is cleared before the crash plays, as the plane removes itself at the end and the
  // pointer must not outlive it. The ending is offered half a second after that.
  std::exchange(hero_, nullptr)->crash(bulletType_, [this] {
    after(0.5f, "ending", [this] { continueOrFinish([this] { revive(); }); });
  });
}

void AircraftWarsGame::revive() {
  createHero();
  showRevival(*hero_);
  hero_->setScale(0.1f);
  hero_->run(sequence(scaleTo(0.5f, 1), call([this] {
                        // Clears the sky, and scores for it, before takeOff() turns collisions
                        // back on, so that the new plane does not start inside a bird. The
                        // spawning needs no restart, and a double or triple volley keeps the time
                        // it had left, as that runs down only in update().
                        bombAllBirds();
                        takeOff();
                      })));
}

}  // namespace mv::sky_patrol

/*
 * Flies a bird between two side walls until it touches a spike or sinks too low. Each update moves
 * the bird, turns it round at a wall and then tests it against the spikes and the pick-up; a
 * living bird's bounce hides the spikes of the wall it hit and slides a new set out of the
 * opposite one. Death leaves the updates running so that the body tumbles on, and a timer then
 * stops them and offers to continue. A revival clears both walls and restarts the updates once the
 * bird has blinked.
 */
#include "modes/spiked_walls/ModeSpikes.h"

#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"
#include "shell/play/StarReward.h"

namespace mv::spiked_walls {
namespace {

constexpr float kFloorY = 125;
constexpr float kCeilingDepth = 70;
constexpr float kLowestAlive = 150;
constexpr int kFixedSpikesInARow = 8;
constexpr float kFixedSpikeSpacing = 80;
constexpr float kSpikeReach = 55;   // px between centres
constexpr float kPickUpReach = 50;  // px between centres
constexpr float kPickUpInset = 150;
constexpr int kLowestPickUp = 250;
constexpr int kPickUpHeadroom = 170;  // px below the top of the window
constexpr int kStarPoints = 2;

constexpr Vec2 kStartVelocity{400, 0};  // px/s
constexpr float kFlapSpeed = 600;       // px/s
constexpr float kWallGive = 20;         // px that the bird sinks into a wall, and is put back clear of it
constexpr float kRebound = 0.6f;        // of a dead bird's speed
constexpr float kTumbleTime = 0.9f;     // s until a dead bird bursts
constexpr float kDeathTime = 1.75f;     // s until the run ends

constexpr Color kSparkColor{255, 22, 0};
constexpr Color kBurstColor{255, 56, 0};
constexpr Ending kEnding{.continueFrom = 10, .offerZ = 200, .state = RunState::Fail};

enum PickUp { kWatermelon = 1, kStar };
enum Depth {
  kSkyZ = -3,
  kPickUpZ = 2,
  kSparkZ = 7,
  kActorZ = 8,
  kFloorZ = 10,
  kGlowZ = 19,
  kRewardZ,
  kBurstZ = 50
};

Vec2 startPosition() { return windowCentre() + Vec2(0, 90); }
float floorSpikesY() { return kFloorY + kSpikeOffset; }
float ceilingSpikesY() { return windowHeight() - kCeilingDepth - kSpikeOffset; }

}  // namespace

Scene* ModeSpikes::createScene() { return Scene::holding(make<ModeSpikes>()); }

ModeSpikes::ModeSpikes() : GameLayer(kEnding) {
  useSkeleton("image/universal/StickHero_faguang.ExportJson");
  useSkeleton(Ball54::kAnimationFile);
  Wbody();
}

void ModeSpikes::Wbody() {
  Vista::addWithSky(*this, kSkyZ);
  addScoreBar();
  systemInit();
  // This needs the answer of systemInit, so that must run first. The cap also limits spikeCount_,
  // and it has to stay within the 12 candidates that a wall draws its distinct slots from, or the
  // drawing would never end.
  spikeCap_ = screenVariant_ == 1 ? 7 : 8;
  for (SpikeWall* wall : {&left_, &right_}) wall->setSlotCount(spikeCap_);
  drawUi();
  createBall();
  addCoin();
  listen({.began = [this](const Touch&) { return onTouchBegan(); },
          .moved = [this](const Touch&) { onTouchMoved(); },
          .ended = [this](const Touch&) { onTouchEnded(); }});
}

void ModeSpikes::systemInit() {
  const auto is = [](int width, int height) {
    const Size window(windowWidth(), windowHeight());
    return window == Size(width, height) || window == Size(height, width);
  };
  // Either orientation matches. A window of any other size gives 0 and gets the cap of 8.
  screenVariant_ = is(640, 960) ? 1 : is(640, 1136) ? 2 : is(768, 1024) ? 3 : 0;
}

void ModeSpikes::drawUi() {
  addChildAt(makeFloor(), {0, kFloorY}, kFloorZ);
  // The floor picture turned upside down serves as the ceiling.
  addChildAt(makeFloor(), {0, windowHeight() - kCeilingDepth}, kFloorZ)->setScaleY(-1);
  for (int i = 0; i < kFixedSpikesInARow; ++i) {
    // The row is centred: the offsets run from -3.5 * 80 = -280 to 280, which is x 40 to 600 in a
    // window 640 wide.
    const float x = windowWidth() / 2 + (i - (kFixedSpikesInARow - 1) / 2.f) * kFixedSpikeSpacing;
    fixedSpikes_.push_back(addChildAt(makeSpike(180), {x, ceilingSpikesY()}, kActorZ));
    fixedSpikes_.push_back(addChildAt(makeSpike(0), {x, floorSpikesY()}, kActorZ));
  }
}

void ModeSpikes::createBall() {
  bird_ = addChildAt(make<Ball54>(), startPosition(), kActorZ);
  bird_->alive = true;
}

void ModeSpikes::addCoin() {
  // Five values in seven give a star.
  const PickUp kind = randomInt(0, 6) < 5 ? kStar : kWatermelon;
  reseed48FromClock();
  // The sides alternate with each one taken, and the first is on the right, where the bird is
  // heading at the start.
  const float x = pickUpsTaken_ % 2 == 1 ? kPickUpInset : windowWidth() - kPickUpInset;
  // In a window 1136 high the remainder is taken by 716, so y runs from 250 to 965. The window
  // must be higher than 420, or there would be no range to draw from.
  const int y =
      kLowestPickUp + random48() % static_cast<int>(windowHeight() - kPickUpHeadroom - kLowestPickUp);
  pickUp_ = addChildAt(make<Sprite>(kind == kStar ? kStarPicture : kWatermelonPicture), {x, y}, kPickUpZ);
  pickUp_->setTag(kind);
  pickUp_->run(bobbing(0.5f, 25));
}

bool ModeSpikes::onTouchBegan() {
  if (dead_) return false;
  if (startPlay()) startUpdates();
  // The speed is set and not added to, so quick taps do not pile up.
  bird_->velocity.y = kFlapSpeed;
  sounds().playEffect("music/Fly_fly.mp3");
  return true;
}

void ModeSpikes::update(float dt) {
  bird_->update(dt);
  bird_->showRising(bird_->velocity.y > 0);

  const float nearest = bird_->width() / 2 - kWallGive;
  if (bird_->x() >= right_.edge() - nearest) {
    bounceOff(right_, [this] {
      // The spikes go from the wall just hit and come out of the left one, which the bird now
      // flies towards.
      rightHide();
      gradeLeftArr(spikeCount_);
    });
  } else if (bird_->x() <= left_.edge() + nearest) {
    bounceOff(left_, [this] {
      leftHide();
      gradeRightArr(spikeCount_);
    });
  }

  if (bird_->alive) {
    ballCollision();
    coinCollosion();
  }
  // Asked again because ballCollision may have ended the bird's life in this very step. From here
  // on it bounces between the floor and ceiling spikes.
  if (bird_->alive) return;
  if (bird_->y() < floorSpikesY()) rebound(floorSpikesY());
  if (bird_->y() > ceilingSpikesY()) rebound(ceilingSpikesY());
}

// A living bird's bounce changes the spikes, which `turnSpikes` does.
void ModeSpikes::bounceOff(const SpikeWall& wall, const std::function<void()>& turnSpikes) {
  // A hit is noticed 20 px inside the wall and the bird is put back 20 px clear of it. Those 40 px
  // keep the next step from taking the same bounce for another and turning the bird back into the
  // wall.
  bird_->setX(wall.edge() + wall.inwards() * (bird_->width() / 2 + kWallGive));
  bird_->velocity.x = -bird_->velocity.x;
  bird_->faceLeft(wall.inwards() < 0);
  if (bird_->alive) {
    turnSpikes();
    addScore(1);
    sounds().playEffect("music/Cactus_score.mp3");
  } else {
    thud();
  }
  // The set for this bounce is already out, so a rise shows at the next one. One bounce in four
  // brings it, on average, until the cap is reached.
  if (random48() % 4 == 1 && spikeCount_ < spikeCap_) ++spikeCount_;
  if (bird_->visible()) addSpark(wall);
}

void ModeSpikes::gradeLeftArr(int count) { left_.grade(count); }

void ModeSpikes::gradeRightArr(int count) { right_.grade(count); }

void ModeSpikes::leftHide() {
  left_.hide([this](Sprite* spike) { leftHideEnd(spike); });
}

void ModeSpikes::rightHide() {
  right_.hide([this](Sprite* spike) { rightHideEnd(spike); });
}

void ModeSpikes::leftHideEnd(Sprite* spike) { left_.remove(spike); }

void ModeSpikes::rightHideEnd(Sprite* spike) { right_.remove(spike); }

void ModeSpikes::addSpark(const SpikeWall& wall) {
  Particles* spark =
      addParticles(*this, "image/SpaceThing/SpaceThing_zhuangji.plist", {wall.edge(), bird_->y()}, kSparkZ);
  spark->setRotation(wall.facing());
  spark->setStartColor(kSparkColor);
  spark->setEndColor(kSparkColor);
}

void ModeSpikes::rebound(float y) {
  // A fall at 600 px/s turns into a rise at 360. Setting y back onto the row keeps the next step
  // from reversing the speed again.
  bird_->velocity.y *= -kRebound;
  bird_->setY(y);
  thud();
}

void ModeSpikes::thud() {
  if (bird_->visible()) sounds().playEffect("music/Cactus_hit.mp3");
}

void ModeSpikes::ballCollision() {
  // The walls' lists include spikes that are still sliding, so those kill as well. The first one
  // within reach ends the search, which keeps a step to a single death.
  for (const std::vector<Sprite*>& spikes : {left_.spikes(), right_.spikes(), fixedSpikes_}) {
    for (Sprite* spike : spikes) {
      if (bird_->position().distanceTo(spike->position()) <= kSpikeReach) return gameIsOver(spike);
    }
  }
  // The floor spikes' centres are at 125 + 19.2 = 144.2, so a bird that slips between two of them
  // still dies, here without a spike to blink.
  if (bird_->y() < kLowestAlive) gameIsOver(nullptr);
}

void ModeSpikes::coinCollosion() {
  const Vec2 position = pickUp_->position();
  if (bird_->position().distanceTo(position) > kPickUpReach) return;
  // Counted before addCoin, which picks the side from this number.
  ++pickUpsTaken_;
  if (pickUp_->tag() == kStar) {
    addScore(kStarPoints);
    showStarReward(*this, position, kStarPoints, kRewardZ);
  } else {
    collectWatermelon(position);
  }
  // The old sprite has to go first, as addCoin overwrites the pointer to it.
  pickUp_->removeFromParent();
  addCoin();
}

void ModeSpikes::gameIsOver(Sprite* spike) {
  sounds().playEffect("music/Floors/Floors_die_01.mp3");
  CameraShockBig(2.5f);
  coinLayer().shakeDirector();
  bird_->alive = false;
  dead_ = true;
  left_.freeze();
  right_.freeze();
  if (spike) spike->run(blink(1.5f, 10));
  bird_->run(sequence(delay(kTumbleTime), hide(), call([this] {
                        addChildAt(effects().npcHeadDeath(kBurstColor), bird_->worldPosition(), kBurstZ);
                      })));
  // The body vanishes at 0.9 s, which leaves 0.85 s for the burst to be seen before the run ends.
  after(kDeathTime, "game over", [this] { GameOver(); });
}

void ModeSpikes::CameraShockBig(float strength) { run(Shake::thud(strength)); }

void ModeSpikes::GameOver() {
  stopUpdates();
  continueOrFinish([this] { recoveryGame(); }, [this] { popUpgameOver(); });
}

void ModeSpikes::popUpgameOver() { showResult(); }

void ModeSpikes::recoveryGame() {
  // Both sets were frozen at death and are dropped here. The score and spikeCount_ stay, so the
  // run goes on as hard as it was.
  right_.clear();
  left_.clear();
  bird_->alive = true;
  bird_->velocity = kStartVelocity;
  bird_->setVisible(true);
  bird_->faceLeft(false);
  bird_->setPosition(startPosition());
  bird_->setRotation(0);
  addChildAt(effects().reviveArm(1), bird_->position(), kGlowZ);
  // Until the blinking ends, dead_ makes onTouchBegan refuse touches. The bird then flies off
  // without waiting for a tap.
  bird_->run(sequence(blink(0.5f, 3), call([this] {
                        startUpdates();
                        dead_ = false;
                      })));
}

}  // namespace mv::spiked_walls

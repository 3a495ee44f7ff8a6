/*
 * Runs the game as a loop that hands speed from one rider to the other. A falling rider that lands
 * stores its speed and sets the board tilting; once the board rests, the other rider is thrown
 * with a share of that speed. A rider hangs on the board while it stands and on the layer while it
 * flies, whereas food, pickups and spikes hang on world_, which scrolls. Updates begin with the
 * first tap, and stopped_ holds back landings, throws, collisions and touches from a death until
 * revive.
 */
#include "games/timing/seesaw/SeeSawGame.h"

#include "core/bridge/BridgeAd.h"
#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"
#include "shell/play/Plants.h"

namespace mv::seesaw {
namespace {

using enum SeeSaw::E_SeeSaw_State;
using enum SeeSawHero::E_Hero_State;

constexpr Ending kEnding{.continueFrom = 10, .offerZ = 101};

constexpr int kSkies = 3;
constexpr float kOpeningDrop = 100;  // px
constexpr float kLeftThrow = 0.8f;   // of the other rider's landing speed
constexpr float kRightThrow = 0.75f;
constexpr float kTiltPerDrop = 40;      // degrees in the time that the rider would fall from end to end
constexpr float kStarvingSpeed = -200;  // px/s; falling faster unfed is the end
constexpr float kSpikeRebound = -100;   // px/s
constexpr float kGoneBelow = -100;      // px

constexpr float kReach = 30;           // px
constexpr float kFoodInset = 10;       // px from an end towards the axis
constexpr float kSpikeInset = 20;      // px
constexpr float kFirstFoodRise = 250;  // px
constexpr float kPickupRise = 150;     // px above the food
constexpr int kLeastHeadroom = 200;    // px between the food and the spike
constexpr int kMostHeadroom = 300;
constexpr float kPickupDelay = 0.5f;   // s
constexpr float kPickupShrink = 0.2f;  // s
constexpr float kPickupSeedScale = 0.1f;

enum Depth { kPropZ = 9, kFoodZ = 99 };
enum PickupTag { kMelonTag = 1, kStarTag };

// The food wanders up and down, but is drawn back towards one screen's height.
int foodOffset(float lastY) {
  // With a window 1000 px high, food last at 700 rises by 0 to 200, food at 1300 sinks by 0 to
  // 300, and food at 1000 goes up to 200 either way.
  if (lastY <= 0.75f * windowHeight()) return randomInt(0, 200);
  if (lastY >= 1.25f * windowHeight()) return randomInt(-300, 0);
  return randomInt(-200, 200);
}

Vec2 seatOn(const Node& end, const Node& rider) { return end.position() + Vec2(0, rider.height() / 2); }

void moveUnder(Node& parent, Node& node, Vec2 position, int z = 0) {
  node.stopAllActions();
  node.detach();
  parent.addChildAt(&node, position, z);
}

auto withinReachOf(Vec2 point) {
  // Measured in world coordinates, since a flying rider is on the layer and the goods are on the
  // scrolling world_.
  return [point](const Node& node) { return node.worldPosition().distanceTo(point) < kReach; };
}

}  // namespace

Scene* SeeSawGame::createScene() { return Scene::holding(make<SeeSawGame>()); }

SeeSawGame::SeeSawGame() : GameLayer(kEnding) {
  BridgeAd::hideAds();
  addScoreBar().refreshCoin();
  world_ = addChild(make<Node>());
  loadEffect();
  infoBg();
  createHero();
  createCoin(E_Direction::Left, {0, windowHeight() / 2}, true);

  const auto release = [this](const Touch&) {
    if (!stopped_) touchHeld_ = false;
  };
  listen({.began = [this](const Touch&) { return touchBegan(); }, .ended = release, .cancelled = release});
}

void SeeSawGame::loadEffect() {
  useSkeleton("image/DuckShakeOff/DuckOff_xigua/DuckOff_xigua.ExportJson");
  for (const char* name : {"seesaw_banzi", "seesaw_renwu", "seesaw_siwang", "seesaw_tuowei"})
    useSkeleton(format("image/SeeSaw/%s/%s.ExportJson", name, name));
}

void SeeSawGame::infoBg() {
  // A sky's colour spills over its edges, so each lies behind the one below, whose sun it would cut off.
  for (int level = 0; level < kSkies; ++level) {
    CloudLayer* sky = CloudLayer::create({.sunOrMoon = level == 1});
    world_->addChildAt(sky, {0, level * windowHeight()}, -level);
    // The far land stands on the floor and rises and falls with it. The spikes hang where its sights would.
    if (level == 0) Vista::addTo(*sky, Vista::kLandOnly);
  }

  const float floorY = byScreen(120, 242, 202);
  world_->addChildAt(makeFloor(), {0, floorY}, kPropZ);
  // Behind the board, since a tree on the floor would hide the left rider.
  addPlants(*world_, floorY);
  infoSeeSaw(floorY);
}

void SeeSawGame::infoSeeSaw(float floorY) {
  Sprite* axis = makeSprite("image/SeeSaw/Seesaw_Axis.png", {0.5f, 0});
  world_->addChildAt(axis, {windowWidth() / 2, floorY}, kPropZ);
  board_ = world_->addChildAt(make<SeeSaw>(), axis->position() + Vec2(0, axis->height() - 30));
  // Taken while the board is still level, 218 px either side of the axis. Tilted by 15 degrees, an
  // end lies about 211 px out, so a thrown rider still passes within reach of its food.
  leftEndX_ = board_->leftEnd().worldPosition().x;
  rightEndX_ = board_->rightEnd().worldPosition().x;
  leftSpike_ = addSpike(leftEndX_ + kSpikeInset);
  rightSpike_ = addSpike(rightEndX_ - kSpikeInset);
}

Sprite* SeeSawGame::addSpike(float x) {
  Sprite* spike = makeSprite(themed("image/SeeSaw/theme_%s/Seesaw_Spike.png"), {0.5f, 0});
  return world_->addChildAt(spike, {x, 1.2f * windowHeight()}, kPropZ);
}

void SeeSawGame::createHero() {
  leftRider_ = board_->addChild(make<SeeSawHero>(*world_), kPropZ);
  leftRider_->setPosition(seatOn(board_->leftEnd(), *leftRider_) + Vec2(0, kOpeningDrop));
  // Only shown as falling: its state stays Standing, so updateData keeps its speed at zero and the
  // action in dropRiders alone brings it down.
  leftRider_->setHeroState(Falling);
  leftRider_->setVisible(false);

  rightRider_ = addChildAt(make<SeeSawHero>(*world_), {rightEndX_, windowHeight()});
  rightRider_->setState(Falling);
  rightRider_->setHeroState(Diving);
  rightRider_->setVisible(false);
}

bool SeeSawGame::touchBegan() {
  if (stopped_) return false;
  if (startPlay()) {
    dropRiders();
  } else {
    touchHeld_ = true;
  }
  // Changes the picture only. The state stays Falling, which the landing and starving checks
  // depend on; the pull itself comes from touchHeld_.
  if (airborneRider_ && airborneRider_->is(Falling)) airborneRider_->setHeroState(Diving);
  return true;
}

void SeeSawGame::dropRiders() {
  startUpdates();
  rightRider_->setHeroState(Falling);
  rightRider_->setVisible(true);
  leftRider_->setVisible(true);
  leftRider_->run(sequence(easeSineIn(moveBy(0.4f, {0, -kOpeningDrop})),
                           call([this] { leftRider_->setHeroState(Standing); })));
  // The board's angle_ is -15 from the start, so this only turns the drawing to match it, once the
  // left rider has come down.
  board_->run(sequence(delay(0.4f), rotateBy(0.1f, -SeeSaw::kRestAngle)));
}

void SeeSawGame::update(float dt) {
  leftRider_->updateData(dt, touchHeld_);
  rightRider_->updateData(dt, touchHeld_);
  if (SeeSawHero* rider = airborneRider_) {
    followRider(*rider);
    // At 1000 px/s² an unfed rider reaches -200 px/s about 0.2 s after the top, some 20 px lower,
    // and sooner under a held finger. The opening fall is exempt, as airborneRider_ is null until
    // the first throw.
    if (rider->is(Falling) && !rider->getEatFood() && rider->getUpSpeed() < kStarvingSpeed) heroDeath();
    if (rider->is(Dead) && rider->y() < kGoneBelow) gameOver();
  }
  // A dead rider is still moved and followed above, but with landings skipped it falls past the
  // board until gameOver.
  if (stopped_) return;
  refreshHeroState(*leftRider_, board_->leftEnd());
  refreshHeroState(*rightRider_, board_->rightEnd());
  refreshSeesawState();
  if (airborneRider_) goodsCollision(*airborneRider_);
}

// Holds the rider at mid-screen and moves the world instead: with the middle at 500 and a rising
// rider at 512, world_ goes down 12 and the rider back to 500. On the way down this stops once
// world_ is no longer below zero, and the rider itself then moves down the screen.
void SeeSawGame::followRider(SeeSawHero& rider) {
  const float middle = windowHeight() / 2;
  const float excess = rider.worldPosition().y - middle;
  const bool upwards = rider.is(Rising) && excess > 0;
  const bool downwards = (rider.is(Falling) || rider.is(Dead)) && world_->y() < 0 && excess < 0;
  if (!upwards && !downwards) return;
  world_->shift({0, -excess});
  rider.setY(middle);
}

void SeeSawGame::refreshHeroState(SeeSawHero& rider, const Node& end) {
  if (!rider.is(Falling) || end.worldPosition().y <= rider.y()) return;
  sounds().playOneOf("music/HitVoice0%d.mp3", 3);
  landingSpeed_ = rider.getUpSpeed();
  rider.become(Standing);
  moveUnder(*board_, rider, seatOn(end, rider), kPropZ);
  setSeesawAccAngle();
  board_->setSeeSawState(&rider == rightRider_ ? TiltingRight : TiltingLeft);
}

// The harder the landing, the faster the tilt. At 15 degrees the ends differ by 436 * sin 15,
// about 113 px, so landing at -1000 px/s gives 40 * 1000 / 113, about 354 degrees/s, and the 30
// degrees from rest to rest take under 0.09 s.
void SeeSawGame::setSeesawAccAngle() {
  const float drop = std::abs(board_->leftEnd().worldPosition().y - board_->rightEnd().worldPosition().y);
  board_->setAccAngle(kTiltPerDrop * std::abs(landingSpeed_) / drop);
}

void SeeSawGame::setSeesawState() {
  if (board_->getSeeSawState() == RestingLeft) board_->setSeeSawState(TiltingRight);
  if (board_->getSeeSawState() == RestingRight) board_->setSeeSawState(TiltingLeft);
}

// Runs on each update while the board rests, so the Standing check in throwRider is what limits it
// to one throw per landing. The rider on the raised end is the one thrown.
void SeeSawGame::refreshSeesawState() {
  if (board_->getSeeSawState() == RestingLeft) throwRider(*rightRider_, kRightThrow, SeeSaw::kFlingRight);
  if (board_->getSeeSawState() == RestingRight) throwRider(*leftRider_, kLeftThrow, SeeSaw::kFlingLeft);
}

void SeeSawGame::throwRider(SeeSawHero& rider, float share, SeeSaw::Movement fling) {
  if (!rider.is(Standing)) return;
  board_->play(fling);
  moveUnder(*this, rider, rider.worldPosition());
  // A landing at -1000 px/s throws the right rider up at 750 px/s, which carries it about 280 px
  // if no finger pulls it down.
  rider.setUpSpeed(share * std::abs(landingSpeed_));
  rider.become(Rising);
  rider.setEatFood(false);
  rider.setRotaState(false);
  airborneRider_ = &rider;
  sounds().SeeSawShake();
}

void SeeSawGame::goodsCollision(SeeSawHero& rider) {
  const Vec2 crown{0, rider.height() / 2};
  if (Food* food = foods_.first(withinReachOf(rider.worldPosition()))) eat(rider, *food);
  if (Sprite* pickup = pickups_.first(withinReachOf(rider.worldPosition() + crown))) collect(*pickup);

  const Sprite* spike = &rider == leftRider_ ? leftSpike_ : rightSpike_;
  // localToWorld follows the rider's rotation, so in mid-somersault the crown can be below the
  // rider's centre. The pickup test above measures from a point straight above it instead.
  if (rider.localToWorld(crown).y <= spike->worldPosition().y) return;
  rider.setUpSpeed(kSpikeRebound);
  heroDeath();
}

void SeeSawGame::eat(SeeSawHero& rider, Food& food) {
  sounds().playOneOf("music/Eat00%d.mp3", 3);
  addScore(1);
  rider.setEatFood(true);
  rider.setHeroState(Eating);
  const Vec2 place = food.position();
  food.removeFromParent();
  createCoin(acrossFrom(rider), place, false);
}

void SeeSawGame::collect(Sprite& pickup) {
  if (pickup.tag() == kMelonTag) {
    collectWatermelon(pickup.worldPosition());
  } else {
    collectStar(pickup.worldPosition());
  }
  pickup.removeFromParent();
}

SeeSawGame::E_Direction SeeSawGame::acrossFrom(const SeeSawHero& rider) const {
  return &rider == rightRider_ ? E_Direction::Left : E_Direction::Right;
}

void SeeSawGame::createCoin(E_Direction direction, Vec2 point, bool initial) {
  const bool left = direction == E_Direction::Left;
  // Only the height of point counts, as the side gives x. The fixed rise is for an initial food on
  // the left; otherwise the rise is random.
  const float rise = left && initial ? kFirstFoodRise : foodOffset(point.y);
  const Vec2 ball{left ? leftEndX_ + kFoodInset : rightEndX_ - kFoodInset, point.y + rise};
  foods_.add(world_->addChildAt(make<Food>("image/ZAGA/Zaga_Ball_1.png"), ball, kFoodZ))->setTag(1);
  if (!initial) planPickupAndSpike(ball, left ? *leftSpike_ : *rightSpike_);
}

// One time in three a pickup comes 150 px above the food, and the spike then keeps the full 300
// px, which leaves 150 px over the pickup. Otherwise the spike hangs 200 to 300 px above the food
// and an old pickup shrinks away.
void SeeSawGame::planPickupAndSpike(Vec2 ball, Sprite& spike) {
  int headroom = randomInt(kLeastHeadroom, kMostHeadroom);
  if (randomInt(1, 3) == 1) {
    headroom = kMostHeadroom;
    run(sequence(delay(kPickupDelay), call([this, ball] { addWatermelon(ball + Vec2(0, kPickupRise)); })));
  } else {
    run(sequence(delay(kPickupDelay), call([this] { shrinkPickup(); })));
  }
  spike.run(easeBackOut(moveTo(0.5f, {spike.x(), ball.y + headroom})));
}

void SeeSawGame::addWatermelon(Vec2 point) {
  if (!shrinkPickup()) return growPickup(point);
  // The wait is the game's own, since the rider may yet take the shrinking one.
  run(sequence(delay(kPickupShrink), call([this, point] { growPickup(point); })));
}

void SeeSawGame::growPickup(Vec2 point) {
  pickups_.removeAll();
  const int tag = randomInt(kMelonTag, kStarTag);
  Sprite* pickup = make<Sprite>(tag == kMelonTag ? kWatermelonPicture : kStarPicture);
  pickups_.add(world_->addChildAt(pickup, point))->setTag(tag);
  pickup->setScale(kPickupSeedScale);
  pickup->run(scaleTo(0.4f, 1));
}

// False if there is none.
bool SeeSawGame::shrinkPickup() {
  const std::vector<Sprite*> present = pickups_.all();
  for (Sprite* pickup : present)
    pickup->run(sequence(scaleTo(kPickupShrink, kPickupSeedScale), removeSelf()));
  return !present.empty();
}

void SeeSawGame::heroDeath() {
  stopped_ = true;
  shakeLayer(*this, 0.2f, {40, 40});
  sounds().playOneOf("music/Floors/Floors_die_0%d.mp3", 4);
  airborneRider_->hideTrail();
  airborneRider_->become(Dead);
  airborneRider_->run(rotateTo(0.5f, -180));
  coinLayer().shakeDirector();
}

void SeeSawGame::gameOver() {
  // update calls this again and again while the dead rider is below the screen, so overShown_ lets
  // only the first call through.
  if (!std::exchange(overShown_, true)) continueOrFinish([this] { revive(); });
}

// Puts the last thrown rider back at the top, falling towards its own raised end while the other
// still stands. It counts as fed, so it cannot starve on the way down, and its landing restarts
// the exchange of throws.
void SeeSawGame::revive() {
  stopped_ = overShown_ = touchHeld_ = false;
  foods_.removeAll();
  pickups_.removeAll();

  SeeSawHero& rider = *airborneRider_;
  createCoin(acrossFrom(rider), {0, windowHeight() / 2}, true);
  rider.setY(windowHeight());
  rider.setEatFood(true);
  rider.setRotation(0);
  rider.setUpSpeed(0);
  rider.become(Falling);
  for (Sprite* spike : {leftSpike_, rightSpike_}) spike->setY(1.4f * windowHeight());
}

}  // namespace mv::seesaw

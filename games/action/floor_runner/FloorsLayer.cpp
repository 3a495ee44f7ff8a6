/*
 * Sends the runner back and forth through the rooms: when he leaves one at the side, another is
 * drawn and lit, a point is added and new cacti grow. The touch handlers only set his speed and
 * gravity, and update then steps him, turns him, lands him and checks what he touches, in that
 * order. Most methods go by floor(), so currentFloor_ has to change before anything is placed in
 * the new room. A crash stops the updates, and recoveryGame starts them again after a continue.
 */
#include "games/action/floor_runner/FloorsLayer.h"

#include "engine/nodes/FrameAnimation.h"
#include "engine/render/TextureCache.h"
#include "shell/play/Kit.h"

namespace mv::floor_runner {
namespace {

constexpr float kRunSpeed = 8;          // px a step
// At 60 steps a second a jump under the held gravity rises about 107 px, and one released at once
// about 42 px.
constexpr float kJumpSpeed = 10.5f;     // px a step
constexpr float kHeldGravity = -29.5f;  // px a step, each second
constexpr float kReleasedGravity = -70;
constexpr float kLongPress = 0.5f;  // s
constexpr char kLongPressTimer[] = "long press";
constexpr int kRunFrames = 12;
constexpr float kRunFrameTime = 0.05f;
constexpr int kWatermelonPercent = 15;
constexpr int kStarPercent = 25;
constexpr float kPickUpHeight = 100;  // px above the floor
constexpr char kCactusPicture[] = "image/Floors/theme_%s/2.png";

constexpr Ending kEnding{.continueFrom = 10, .offerZ = 200};

enum Z { kRoomZ = 1, kPickUpZ = 4, kRunnerZ, kSignZ };

// What of the runner a cactus can hurt, what of a cactus hurts, and what of the runner picks things up.
Rect bodyOf(const Node& runner) { return {runner.position() - Vec2(19, 24), Size(38, 44)}; }
Rect spinesOf(const Rect& box) { return {box.x + 12, box.y + 7, box.width - 24, box.height - 14}; }
Rect reachOf(const Rect& box) { return {box.x + 18, box.y + 14, box.width - 36, box.height - 37}; }

}  // namespace

Scene* FloorsLayer::createScene() { return Scene::holding(make<FloorsLayer>()); }

FloorsLayer::FloorsLayer() : GameLayer(kEnding) {
  reseed48FromClock();
  addChild(CloudLayer::create({.sunOrMoon = false, .weather = false, .skyDecoration = currentTheme().snow}));
  addScoreBar();
  // The rooms come before the runner, since standingY reads the current one. He begins in the
  // topmost.
  for (int i = 0; i < Floor::kCount; ++i) floors_[i] = addChild(make<Floor>(i), kRoomZ);
  lightCurrentFloor();
  addPickUp();
  addRunner();
  alertSign_ = addChild(make<Sprite>("image/universal/universal_Tanhao.png"), kSignZ);
  alertSign_->setVisible(false);

  const auto lift = [this](const Touch&) { release(); };
  listen({.began = [this](const Touch&) { return press(); }, .ended = lift, .cancelled = lift});
  startUpdates();
}

void FloorsLayer::addPickUp() {
  pickUp_ = addChildAt(make<Sprite>(kWatermelonPicture), windowCentre(), kPickUpZ);
  // The three moves add up to zero, so the bobbing does not drift.
  pickUp_->run(forever(sequence(moveBy(0.75f, {0, 15}), moveBy(1.5f, {0, -30}), moveBy(0.75f, {0, 15}))));
  pickUp_->setVisible(false);
}

void FloorsLayer::addRunner() {
  std::vector<std::string> runFrames;
  for (int i = 1; i <= kRunFrames; ++i)
    runFrames.push_back(format("image/Floors/Floors_dh_1png000%d.png", i));
  runner_ = addChild(FloorsRole::create(runFrames.front()), kRunnerZ);
  runner_->setPosition({-runner_->width() / 2, standingY()});
  runner_->run(forever(animateFrames(kRunFrameTime, runFrames)));
}

void FloorsLayer::startAnimation() {
  // The first room is kept easy with a single cactus; later patterns are drawn at random.
  addMonster(Pattern::Single);
  runner_->vx = kRunSpeed;
}

bool FloorsLayer::press() {
  if (startPlay()) {
    startAnimation();
    return false;
  }
  if (!canJump_) return true;
  after(kLongPress, kLongPressTimer, [this] { updatelongprogress(); });
  runner_->vy = kJumpSpeed;
  runner_->gravity = kHeldGravity;
  // Only his running frames should stop. The jump goes on, because update calls step on him
  // itself.
  runner_->pause();
  sounds().playOneOf("music/Basketball/Basketball_Shoot_0%d.mp3", 2);
  return true;
}

// A short press cuts the jump short. After a long one he may even jump again in the air.
void FloorsLayer::release() {
  if (!canJump_) return;
  stopTimer(kLongPressTimer);
  // After a long press the lighter gravity stays and so does canJump_. The flag is cleared here so
  // that the next press starts as a short one.
  if (std::exchange(longPressed_, false)) return;
  runner_->gravity = kReleasedGravity;
  canJump_ = false;
}

void FloorsLayer::update(float dt) {
  runner_->step(dt);
  turnAtSides();
  // Strictly below: once he stands exactly at standingY, this does not land him again at every
  // step.
  if (runner_->y() < standingY()) land();
  // The step is still finished after a crash, so a pick-up touched at the same moment counts.
  if (FloorsRole* cactus = touchedCactus()) crashInto(*cactus);
  if (pickUp_->visible() && reachOf(runner_->box()).intersects(pickUp_->box())) collectPickUp();
}

void FloorsLayer::turnAtSides() {
  const float width = runner_->width();
  const bool pastRight = runner_->x() > windowWidth() + width;
  if (!pastRight && runner_->x() >= -width) return;
  // He is put back half his width outside the window, within the limits tested above, so the next
  // step does not turn him again. With a width of 60 in 1000 px he turns beyond 1060 and re-enters
  // from 1030.
  runner_->setX(pastRight ? windowWidth() + width / 2 : -width / 2);
  runner_->setFlippedX(pastRight);
  // Has to come before refreshLine, which may show a new pick-up for the next room.
  pickUp_->setVisible(false);
  refreshLine();
  sounds().playEffect("music/Basketball/Floors_newline.mp3");
}

void FloorsLayer::standOnFloor() {
  runner_->setY(standingY());
  // Without speed or gravity he stays at this height until the next jump.
  runner_->vy = runner_->gravity = 0;
  runner_->resume();
  canJump_ = true;
}

void FloorsLayer::land() {
  standOnFloor();
  Particles* dust = addParticles(floor(), "image/universal/universal_yan.plist", {runner_->x(), 15});
  dust->setStartColor(currentTheme().dustColor);
  dust->setEndColor(currentTheme().dustColor);
  if (runner_->vx > 0) dust->setScaleX(-1);
  sounds().playOneOf("music/Floors/Floors_touchdown_0%d.mp3", 2);
}

FloorsRole* FloorsLayer::touchedCactus() const {
  for (FloorsRole* cactus : cacti_) {
    if (bodyOf(*runner_).intersects(spinesOf(cactus->box()))) return cactus;
  }
  return nullptr;
}

void FloorsLayer::collectPickUp() {
  pickUp_->setVisible(false);
  // The picture is the only record of which kind drawPickUp chose.
  if (pickUp_->picture() == kWatermelonPicture) {
    collectWatermelon(pickUp_->position());
  } else {
    collectStar(pickUp_->position());
  }
}

void FloorsLayer::lightCurrentFloor() {
  for (Floor* room : floors_) room->setLit(room == &floor());
}

void FloorsLayer::refreshLine() {
  // The list is emptied before the cacti go, so it holds no pointer to a removed one.
  for (FloorsRole* cactus : std::exchange(cacti_, {})) cactus->removeFromParent();
  // Drawing repeats until the room differs from the one just left, which needs at least two rooms.
  const int left = currentFloor_;
  while (currentFloor_ == left) currentFloor_ = randomInt(0, Floor::kCount - 1);
  lightCurrentFloor();
  standOnFloor();
  runner_->vx = -runner_->vx;
  addScore(1);
  sounds().playEffect("music/Cactus_score.mp3");
  // The range must match the values of Pattern, which start at 1.
  addMonster(static_cast<Pattern>(randomInt(1, 5)));
}

void FloorsLayer::addMonster(Pattern pattern) {
  sounds().playEffect("music/Floors/Floors_Cactus.mp3");
  const float cactusWidth = pictureSize(themed(kCactusPicture)).width;
  for (const CactusSpot& spot : drawCactusSpots(pattern, windowWidth(), cactusWidth)) growCactus(spot);
  drawPickUp();
}

// The picture is of a hanging cactus. Either kind is rooted one pixel deep.
void FloorsLayer::growCactus(const CactusSpot& spot) {
  const Vec2 root{spot.x, spot.hanging ? floor().box().top() + 1 : floor().y() - 1};
  FloorsRole* cactus = addChildAt(FloorsRole::create(themed(kCactusPicture)), root, kRoomZ);
  cactus->setFlippedY(!spot.hanging);
  // The anchor sits at the root, so that scaling up from 0 makes the cactus grow out of the
  // ceiling or the floor.
  cactus->setAnchor({0.5f, spot.hanging ? 1 : 0});
  cactus->setScaleY(0);
  cactus->run(scaleTo(spot.growTime, 1));
  cacti_.push_back(cactus);
}

void FloorsLayer::drawPickUp() {
  // 1 to 15 gives a watermelon, 16 to 40 a star, and from 41 on the pick-up stays hidden.
  const int draw = randomInt(1, 100);
  if (draw > kWatermelonPercent + kStarPercent) return;
  pickUp_->setPicture(draw <= kWatermelonPercent ? kWatermelonPicture : kStarPicture);
  pickUp_->setPosition({randomReal(windowWidth() * 0.3f, windowWidth() * 0.6f), floor().y() + kPickUpHeight});
  pickUp_->setVisible(true);
}

void FloorsLayer::crashInto(FloorsRole& cactus) {
  sounds().playOneOf("music/Floors/Floors_die_0%d.mp3", 4);
  cactus.run(blink(0.5f, 5));
  alertSign_->setPosition(runner_->position() + Vec2(0, 85));
  alertSign_->setVisible(true);
  runner_->pause();
  stopUpdates();
  shakeScene(2.5f);
  coinLayer().shakeDirector();
  // The wait runs on the layer, as the runner is paused.
  run(sequence(delay(1), call([this] { gameOver(); })));
}

void FloorsLayer::shakeScene(float strength) { run(Shake::thud(strength)); }

void FloorsLayer::gameOver() {
  continueOrFinish([this] { recoveryGame(); });
}

void FloorsLayer::recoveryGame() {
  // Emptying the list at once means that the shrinking cacti can no longer hurt him.
  for (FloorsRole* cactus : std::exchange(cacti_, {})) {
    cactus->run(sequence(delay(0.2f), scaleTo(0.2f, 1, 0.1f), removeSelf()));
  }
  alertSign_->setVisible(false);
  // The cacti are gone after 0.2 + 0.2 seconds, so he sets off into an empty room. His running
  // speed was kept through the crash, and so he goes on in the same direction.
  run(sequence(delay(0.6f), call([this] {
                 runner_->resume();
                 startUpdates();
               })));
}

}  // namespace mv::floor_runner

/*
 * Keeps one falling piece in food_ and tests it against the skewer's tip on each update. A caught
 * piece, or a missed one that need not be caught, is replaced at once by addFood, while a pricked
 * bomb or a missed piece that must be caught leads to gameOver. That stops the updates and sets
 * over_, which blocks thrusts until Resurrect clears the old piece and drops a new one.
 */
#include "games/timing/skewer/MakeTusokLayer.h"

#include "engine/layout/Layout.h"
#include "engine/physics/PhysicsScene.h"
#include "shell/play/Kit.h"

namespace mv::skewer {
namespace {

constexpr int kFasterFromScore = 10;
constexpr float kFirstSpeed = 4;   // px a step, or one more
constexpr float kFasterSpeed = 6;  // the same
constexpr int kWatermelonPercent = 11;
constexpr int kLeftmostDrop = 280;  // px; clear of the resting tip
constexpr int kDropMargin = 100;    // px from the right edge, and above the top one
constexpr float kMeanTilt = 53;     // degrees; that of a piece on the skewer

enum Z { kSkewerZ = 10, kCrumbsZ = 10, kBlastZ = 12 };

constexpr Ending kEnding{.continueFrom = 10, .state = RunState::Fail};

int drawKind() {
  // Rolls of 0 to 10 out of 100 give a watermelon, whatever kind was drawn; the bomb is itself
  // within the drawn range.
  const int kind = randomInt(0, Tusok::kBomb);
  return random48() % 100 < kWatermelonPercent ? Tusok::kWatermelon : kind;
}

}  // namespace

Scene* MakeTusokLayer::createScene() { return PhysicsScene::holding(make<MakeTusokLayer>()); }

MakeTusokLayer::MakeTusokLayer() : GameLayer(kEnding) {
  useSkeleton("image/Whack/dadishu_siwang/dadishu_siwang.ExportJson");
  useSkeleton("image/MakeTusok/cook.ExportJson");
  addScoreBar();
  addChild(UniversalLayer::create());
  addChildAt(make<Layout>(format("image/MakeTusok/stall%s.csb", screenSuffix())), windowCentre());
  addBoard();
  skewer_ = addChild(make<Skewer>(), kSkewerZ);
  listen({.began =
              [this](const Touch&) {
                if (!over_) thrust();
                return true;
              },
          .swallows = true});
  startUpdates();
  sounds().WireBounceStart();
}

// The picture is the board's left half. The halves overlap, so that no seam shows.
void MakeTusokLayer::addBoard() {
  constexpr char kHalfBoard[] = "image/Calculate/calculate_bg.png";
  const Vec2 centre = windowSize().centre();
  Sprite* left = addChildAt(make<Sprite>(kHalfBoard), centre + Vec2(1, 0));
  left->setSize({2 * left->width(), left->height()});
  addChildAt(makeSprite(kHalfBoard, {0, 0.5f}), centre - Vec2(2, 0))->setFlippedX(true);
  addChildAt(make<Sprite>("image/MakeTusok/emblem.png"), centre);
}

void MakeTusokLayer::thrust() {
  // The first tap starts play and drops the first piece; before it food_ is null and update
  // returns early.
  if (startPlay()) addFood();
  skewer_->thrust();
  sounds().playEffect("music/MakeTusok/Skewer_prick.mp3");
}

void MakeTusokLayer::addFood() {
  const float slowest = score() >= kFasterFromScore ? kFasterSpeed : kFirstSpeed;
  // Truncating a draw from 4 to 6 gives 4 or 5, and from ten points on the result is 6 or 7.
  const float speed = std::trunc(randomReal(slowest, slowest + 2));
  food_ = addChild(make<Tusok>(drawKind(), speed));
  food_->setX(randomInt(kLeftmostDrop, static_cast<int>(windowWidth()) - kDropMargin));
  food_->setY(windowHeight() + kDropMargin);
  food_->setRotation(kMeanTilt + randomInt(-70, 70));
  if (!food_->isBomb()) food_->setScale(randomReal(0.6f, 1));
  food_->run(forever(rotateBy(0.25f, randomInt(-10, 10))));
}

void MakeTusokLayer::removeFood() {
  if (food_) std::exchange(food_, nullptr)->removeFromParent();
}

void MakeTusokLayer::update(float dt) {
  if (!food_) return;
  if (skewer_->tipTouches(*food_)) {
    if (food_->isBomb()) return explodeBomb();
    // This leaves food_ on the new piece, so the fall below moves that one.
    catchFood();
  }
  food_->fall(dt);
  if (food_->y() <= 0) missFood();
}

void MakeTusokLayer::catchFood() {
  if (food_->isWatermelon()) collectWatermelon(food_->worldPosition());
  Particles* crumbs = make<Particles>("image/Feed/burger_luoxia.plist", food_->splashColor());
  addChildAt(crumbs, food_->position(), kCrumbsZ)->removeWhenFinished();
  // Must come before addFood, which overwrites food_. The score goes up before it too, so the
  // tenth point already speeds up the next piece.
  skewer_->impale(*food_);
  addScore(1);
  addFood();
  sounds().playEffect("music/MakeTusok/Skewer_stab.mp3");
}

void MakeTusokLayer::explodeBomb() {
  addChildAt(effects().playOnce("dadishu_siwang"), food_->position(), kBlastZ)
      ->setColor(food_->splashColor());
  // The blast has taken its place and colour from the bomb by now. food_ becomes null, which
  // gameOver allows for.
  removeFood();
  sounds().playEffect("music/DefendEarth/Earth_bomb.mp3");
  gameOver();
}

void MakeTusokLayer::missFood() {
  if (food_->mustBeCaught()) return gameOver();
  removeFood();
  addFood();
}

void MakeTusokLayer::gameOver() {
  sounds().playEffect("music/Card_error.mp3");
  over_ = true;
  skewer_->dazeCook();
  shakeLayer(*this, 0.2f, {0, 40});
  coinLayer().shakeDirector();
  stopUpdates();
  // A dropped piece stays where it is, without its spin, until Resurrect removes it.
  if (food_) food_->stopAllActions();
  run(sequence(delay(0.5f), call([this] { continueOrFinish([this] { Resurrect(); }); })));
}

void MakeTusokLayer::Resurrect() {
  sounds().WireBounceStart();
  skewer_->reviveCook();
  // Comes before addFood, which would overwrite food_ and leave the old piece in the scene.
  removeFood();
  startUpdates();
  addFood();
  over_ = false;
}

void MakeTusokLayer::doShakeAction(float strength) { run(Shake::rattle({strength, 0})); }

}  // namespace mv::skewer

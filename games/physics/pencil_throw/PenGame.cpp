/*
 * Plays levels in which pencils are thrown upwards, one at a time, at a target that turns. A tap
 * sends the waiting pencil off, and the contact it makes decides what follows: the target takes it
 * a step later, another pencil ends the run, and a pick-up is collected in passing. Once the
 * target's quota is used up, it slides out and the next level's target slides in. `over_` shuts
 * out throws and contacts from a crash until the revival, which goes on with the same target and
 * quota.
 */
#include "games/physics/pencil_throw/PenGame.h"

#include "engine/layout/Layout.h"
#include "engine/physics/PhysicsScene.h"
#include "shell/play/Kit.h"

namespace mv::pencil_throw {
namespace {

constexpr float kTargetDrop = 400;  // px below the top of the window
constexpr float kThrowHeight = 500;
constexpr float kThrowTime = 0.15f;  // s
constexpr Color kSplinterColor{43, 133, 1};

constexpr Ending kEnding{.continueFrom = 10, .offerZ = 101};

Vec2 pencilRest() { return {windowWidth() / 2, 30}; }

}  // namespace

Scene* PenGame::createScene() { return PhysicsScene::holding(make<PenGame>()); }

PenGame::PenGame() : GameLayer(kEnding) {
  addChild(UniversalLayer::create());
  addChildAt(make<Layout>(themed("image/Pen/theme_%s/") + format("sketchbook%s.csb", screenSuffix())),
             windowCentre());
  addScoreBar();
  listen({.began = [this](const Touch&) {
    startPlay();
    throwPencil();
    return true;
  }});
  listenToContacts(*this, {.began = [this](const Contact& contact) { return onContactBegin(contact); }});
  addChildAt(makePencil(), pencilRest());  // a spare, so that the place is never empty
  gameStart(false);
}

void PenGame::gameStart(bool delayed) {
  const auto setUp = [this] {
    createApple();
    addCurPencil();
  };
  if (delayed) return after(0.5f, "start", setUp);
  sounds().playEffect("music/Slide.mp3");
  setUp();
}

void PenGame::createApple() {
  const float y = windowHeight() - kTargetDrop;
  target_ = addChildAt(make<Target>(level_), {2 * windowWidth(), y}, 3);
  // The spin waits until the target has arrived. If the run has ended by then, revive() starts it
  // instead. The action keeps its own pointer, because `target_` may have changed in the meantime.
  target_->run(sequence(easeBackOut(moveTo(0.35f, {windowWidth() / 2, y})), call([this, target = target_] {
                          if (!over_) target->startSpin();
                        })));
}

void PenGame::addCurPencil() {
  // After a crash the pencil that hit is still here and has to make way; after a hit or a cleared
  // level there is none.
  if (curPencil_) curPencil_->removeFromParent();
  curPencil_ = addChildAt(makePencil(), pencilRest());
  attachPencilBody(*curPencil_, kThrownPencil);
}

void PenGame::throwPencil() {
  // A running action means that the pencil is already in flight, so quick taps can't throw it
  // twice.
  if (over_ || !curPencil_ || curPencil_->actionCount() > 0) return;
  sounds().playEffect("music/1010/1010_up.mp3");
  curPencil_->run(moveBy(kThrowTime, {0, kThrowHeight}));
}

bool PenGame::onContactBegin(const Contact& contact) {
  if (over_) return false;
  // The target, the stuck pencils and the pick-ups also touch one another; only what the thrown
  // pencil meets matters.
  if (!contact.withCategory(kThrownPencil)) return true;
  if (contact.withCategory(kTarget)) circleAddPencil();
  if (contact.withCategory(kStuckPencil)) gameOver();
  if (const Body* pickUp = contact.withCategory(kPickUp)) CollideCoin(*pickUp->node());
  return true;
}

// A step later, because the same pencil may turn out to have hit another one as well.
void PenGame::circleAddPencil() {
  // The Refs keep the game and the pencil alive until then. Should two contacts with the target
  // queue this twice, the first removes the pencil and the second finds it out of the scene.
  stage().nextStep([game = Ref<PenGame>(this), pencil = Ref<Sprite>(curPencil_)] {
    if (pencil->inScene() && !game->over_) game->stickPencil();
  });
}

void PenGame::stickPencil() {
  Particles* splinters =
      addChildAt(make<Particles>("image/DefendEarth/effect/DefendEarth_zhuangji.plist", kSplinterColor),
                 target_->hitPoint(), 10);
  splinters->setRotation(-140);
  splinters->removeWhenFinished();
  sounds().playEffect("music/MakeTusok/Skewer_stab.mp3");
  addScore(1);
  // The target adds a pencil of its own to the rim, so the thrown one goes. The count must be
  // lowered before it is read below.
  target_->takePencil();
  // Emptied first, so that throwPencil() finds nothing to throw between levels.
  std::exchange(curPencil_, nullptr)->removeFromParent();
  target_->pencilsLeft() > 0 ? addCurPencil() : nextLevel();
}

void PenGame::nextLevel() {
  ++level_;
  Target* cleared = std::exchange(target_, nullptr);
  cleared->run(sequence(easeBackIn(moveTo(0.25f, {-windowWidth() / 2, cleared->y()})), removeSelf()));
  // The new target sets off after 0.2 s, while the old one is still on its 0.25 s way out. Until
  // then there is neither target nor pencil.
  after(0.2f, "next", [this] { gameStart(false); });
}

void PenGame::CollideCoin(Node& pickUp) {
  const Vec2 centre = pickUp.worldBox().centre();
  // A star is only for show here.
  pickUp.tag() == kWatermelon ? collectWatermelon(centre) : coinLayer().collisionStar(centre);
  pickUp.removeFromParent();
}

void PenGame::gameOver() {
  over_ = true;
  // Halts the flight where the pencils met, before the blinking starts.
  curPencil_->stopAllActions();
  curPencil_->run(blink(0.5f, 3));
  target_->stopSpin();
  sounds().playEffect("music/Card_error.mp3");
  after(1, "ending", [this] { continueOrFinish([this] { revive(); }); });
}

void PenGame::revive() {
  over_ = false;
  target_->startSpin();
  addCurPencil();
  showRevival(*curPencil_, curPencil_->size().centre());
}

}  // namespace mv::pencil_throw

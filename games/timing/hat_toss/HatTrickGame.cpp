/*
 * A swipe becomes a Toss, the hat flies it under its own update, and this layer's update watches
 * for the landing. The hat's state and over_ together decide whether a new swipe counts. On
 * landing, the hat's rotation chooses between catchHat, which pays the points stored at the throw,
 * and dropHat, which sets over_ and ends in gameOver once the hat has fallen. A watermelon or star
 * may drift overhead meanwhile, and the hat collects it by coming near.
 */
#include "games/timing/hat_toss/HatTrickGame.h"

#include "shell/play/Kit.h"

namespace mv::hat_toss {
namespace {

constexpr float kShortestSwipe = 100;  // px
constexpr float kLandsWithin = 10;     // px above its place on the head
constexpr float kBonusReach = 80;      // px
constexpr int kBonusMargin = 200;      // px, from the resting hat and from the top of the window

constexpr Ending kEnding{.continueFrom = 5, .offerZ = 101};

// These are positions in the skeleton's list of movements, so their order matters. The completion
// callback reports a movement by name instead, which is why the dying one also has kDyingName.
enum Movement { kIdle, kCatch, kThrow, kDying, kLying };
constexpr char kDyingName[] = "4";

// The values serve both as the range of the random pick and as the sprite's tag, so they must stay
// consecutive.
enum BonusTag { kWatermelon = 1, kStar };

}  // namespace

Scene* HatTrickGame::createScene() { return Scene::holding(make<HatTrickGame>()); }

// The order counts: the skeletons are loaded before addMagician builds one, and createWatermelon
// needs the restY_ that addMagician sets.
HatTrickGame::HatTrickGame() : GameLayer(kEnding) {
  loadEffect();
  infoData();
  addChild(CloudLayer::create());
  addScoreBar();
  refreshCoin();
  addMagician();
  createWatermelon();
  listen({.began = [this](const Touch& touch) { return beginSwipe(touch.position); },
          .ended = [this](const Touch& touch) { endSwipe(touch.position); },
          .swallows = false});
  startUpdates();
}

void HatTrickGame::loadEffect() {
  useSkeleton("image/HatTrick/diumaozi_ren/diumaozi_ren.ExportJson");
  useSkeleton("image/DuckShakeOff/DuckOff_xigua/DuckOff_xigua.ExportJson");
}

void HatTrickGame::infoData() {
  throwPoints_ = 0;
  swipeTime_ = 0;
  swiping_ = false;
  over_ = false;
}

void HatTrickGame::addMagician() {
  const float middle = windowWidth() / 2;
  Sprite* desk = addChildAt(makeSprite("image/HatTrick/HatTrickShots_Desk.png", {0.5f, 0}), {middle, 0}, 9);
  character_ = addChildAt(makeSkeleton("diumaozi_ren", kIdle), {middle, desk->height()});
  // A finished fall leads to the lying movement; any other movement that completes gives way to
  // idling.
  character_->onComplete(
      [this](const std::string& movement) { character_->play(movement == kDyingName ? kLying : kIdle); });
  hat_ = addChildAt(make<Hat>(), hatPlace(), 10);
  // Landings are measured against this height and bonuses are placed above it.
  restY_ = hat_->y();
}

// Reads the character's height, so character_ must exist first.
Vec2 HatTrickGame::hatPlace() const { return {windowWidth() / 2 - 15, character_->height() + 115}; }

bool HatTrickGame::beginSwipe(Vec2 start) {
  if (!canThrow()) return false;
  // A touch that starts above this height is still accepted, but swiping_ stays false and endSwipe
  // then ignores it.
  if (start.y < hat_->y() + hat_->height() / 2) {
    swiping_ = true;
    swipeStart_ = start;
    swipeTime_ = 0;
  }
  return true;
}

void HatTrickGame::endSwipe(Vec2 end) {
  // The exchange clears swiping_ as it reads it, so one swipe gives at most one throw.
  if (!canThrow() || !std::exchange(swiping_, false)) return;
  startPlay();
  swipeEnd_ = end;
  const Vec2 swipe = swipeEnd_ - swipeStart_;
  // Level and downward swipes throw nothing. The length includes sideways movement: 60 px across
  // and 80 px up make exactly 100, which is enough.
  if (swipe.y <= 0 || swipe.length() < kShortestSwipe) return;

  sounds().playEffect("music/1010/1010_up.mp3");
  const Toss toss = Toss::ofSwipe(swipe.length(), swipeTime_);
  // Kept until the catch, when addScore pays it.
  throwPoints_ = toss.points;
  hat_->launch(toss);
  character_->play(kThrow);
}

void HatTrickGame::update(float dt) {
  if (over_) return;
  // There is no lower bound because a falling hat can skip past the 10 px band: even the slowest
  // throw comes back at about 1000 px/s, some 17 px in a sixtieth of a second. land() then puts it
  // back at the exact height.
  if (hat_->getHatState() == E_Hat_State::Falling && hat_->y() < restY_ + kLandsWithin) land();
  if (swiping_) swipeTime_ += dt;
  if (bonus_ && bonus_->position().distanceTo(hat_->position()) <= kBonusReach) collectBonus();
}

void HatTrickGame::land() {
  hat_->setY(restY_);
  // Resting stops the hat's own motion and, unless dropHat sets over_, allows the next throw.
  hat_->setHatState(E_Hat_State::Resting);
  sounds().playEffect("music/Cactus_hit.mp3");
  landsUpright(hat_->rotation()) ? catchHat() : dropHat();
}

void HatTrickGame::catchHat() {
  sounds().playEffect("music/Cactus_score.mp3");
  // Has no effect while an earlier bonus is still there.
  if (randomInt(1, 2) == 1) createWatermelon();
  addScore();
  // The two moves leave the hat 5 px below restY_. This does not add up over several catches,
  // since land() sets the height afresh.
  hat_->run(sequence(moveBy(0.1f, {0, -20}), moveBy(0.1f, {0, 15})));
  character_->play(kCatch);
}

void HatTrickGame::addScore() {
  showScorePopUp(*this, character_->position() + Vec2(0, 280), throwPoints_, E_JiFen_Color::Theme2, 999);
  addScore(throwPoints_);
}

void HatTrickGame::dropHat() {
  // Set first, so that update and new swipes stop while the hat falls. gameOver follows after 0.1
  // + 0.1 + 0.3 + 0.5 = 1 second.
  over_ = true;
  sounds().playOneOf("music/Thorw2Rio/Throw_die%02d.mp3", 4);
  character_->play(kDying);
  shakeLayer(*this, 0.1f, {10, 10});
  coinLayer().shakeDirector();
  const Action dip = moveBy(0.1f, {0, -10});
  hat_->run(sequence(dip, dip.reversed(), delay(0.3f), easeSineIn(moveBy(0.5f, {0, -windowHeight() / 2})),
                     call([this] { gameOver(); })));
}

// Makes a watermelon or a star with equal chance, and at most one exists at a time.
void HatTrickGame::createWatermelon() {
  if (bonus_) return;
  const int kind = randomInt(kWatermelon, kStar);
  bonus_ = addChild(make<Sprite>(kind == kWatermelon ? kWatermelonPicture : kStarPicture), 9, kind);
  bonus_->setScale(0.01f);
  bonus_->run(scaleTo(0.1f, 1));

  const float drift = (randomInt(1, 2) == 1 ? 1 : -1) * windowWidth() / 2;
  const int y =
      randomInt(static_cast<int>(restY_) + kBonusMargin, static_cast<int>(windowHeight()) - kBonusMargin);
  // Centres the path in the window. With a width of 640 and a drift of 320 it starts at x = 160,
  // goes to 480 and returns; a drift of -320 starts at 480 instead.
  bonus_->setPosition({(windowWidth() - drift) / 2, y});
  const Action across = moveBy(2, {drift, 0});
  bonus_->run(forever(sequence(across, across.reversed())));
  bonus_->run(bobbing(0.5f, 50));
}

void HatTrickGame::collectBonus() {
  bonus_->tag() == kWatermelon ? collectWatermelon(bonus_->position()) : collectStar(bonus_->position());
  // Clearing bonus_ keeps update off the removed sprite and lets createWatermelon make another.
  std::exchange(bonus_, nullptr)->removeFromParent();
}

void HatTrickGame::gameOver() {
  continueOrFinish([this] { revive(); }, [this] { overCallfun(); });
}

// The hat's state is already Resting from the landing, so clearing over_ is enough to allow a
// throw. Position and rotation must be restored, as the hat fell off tilted.
void HatTrickGame::revive() {
  over_ = false;
  hat_->setPosition(hatPlace());
  hat_->setRotation(0);
  showRevival(*hat_, hat_->size().centre() + Vec2(20, 0));
  character_->play(kIdle);
}

}  // namespace mv::hat_toss

/*
 * Runs the boxing game step by step. The first tap starts the clock and the throwing; later taps
 * only request a punch, which the next update() carries out. Each step moves head, items and fist
 * and then deals with at most one struck item, which is food, a melon or a bomb. Food gives time,
 * points and perhaps a power kept by the fist. stopped_ freezes steps, taps and throws from the
 * end of a run until recoveryGame().
 */
#include "games/timing/puncher/FishFistLayer.h"

#include "core/data/GameDataManager.h"
#include "shell/play/Kit.h"
#include "shell/score_bar/TimeBar.h"

namespace mv::puncher {
namespace {

using enum Item::Kind;

// The values count up from the last one given, so the floor is 2 and the grass 3, both in front of
// the head, while pop-ups are 100 and coins 101.
enum Z { kHeadZ = 1, kFloorZ, kGrassZ, kCrumbsZ = 11, kTimeBarZ = 99, kPopUpZ, kCoinZ, kWindowZ = 200 };

constexpr Ending kEnding{.continueFrom = 5, .offerZ = kWindowZ};

constexpr float kFloorY = 130;
constexpr float kTimeMax = 30;           // s
constexpr float kTimePerHit = 1;         // s
constexpr float kRevivedTime = 15;       // s, at least
constexpr float kThrowInterval = 1.25f;  // s
constexpr float kSmokeSeconds = 1.25f;
constexpr int kSmokeTag = 188;
constexpr float kHitShake = 2.5f;

constexpr Color kCrumbColor{222, 138, 65};
constexpr Color kEmberColor{203, 21, 0};
constexpr Color kWatermelonGlow{255, 22, 0};

constexpr const char* kAnimations[] = {"dayu_quantou",  "dayu_huohanbao", "dayu_duhanbao",
                                       "dayu_chuanjia", "dayu_zhadan",    "puncher_face"};

// Kinds without a power of their own, such as Plain, give None, which punchFood() also takes as
// the sign of an ordinary hit.
Power powerOf(Item::Kind kind) {
  if (kind == Steel) return Power::Steel;
  if (kind == Fire) return Power::Fire;
  if (kind == Frozen) return Power::Frozen;
  return kind == Sway ? Power::Sway : Power::None;
}

void playSound(const char* name) { sounds().playEffect(format("music/FishFist/Boxing_%s.mp3", name)); }

}  // namespace

Scene* FishFistLayer::createScene() { return Scene::holding(make<FishFistLayer>()); }

FishFistLayer::FishFistLayer() : GameLayer(kEnding) {
  reseed48FromClock();
  for (const char* name : kAnimations) useSkeleton(format("image/FishFist/%s.ExportJson", name));
  addChild(CloudLayer::create());
  addGround();
  addScoreBar({.clock = true});
  addTimeBar();
  head_ = addChild(make<Head>(), kHeadZ);
  // As a child of the head, the fist slides along with it.
  fist_ = head_->addChild(make<Fist>(), 1);
  listen({.began = [this](const Touch&) {
    if (!stopped_) tap();
    return true;
  }});
}

void FishFistLayer::addGround() {
  Sprite* floor = makeFloor();
  floor->setAnchor({0.5f, 1});
  // The floor hangs from its top edge, which puts its surface at kFloorY, where the grass stands.
  addChildAt(floor, {windowWidth() / 2, kFloorY}, kFloorZ);
  for (float x = 0; x <= windowWidth();) {
    Sprite* grass = makeSprite(themed("image/FishFist/theme_%s/FishFist_Grass.png"), {0, 0});
    addChildAt(grass, {x, kFloorY}, kGrassZ);
    if (grass->width() == 0) return;  // a missing picture would never fill the row
    x += grass->width();
  }
}

void FishFistLayer::addTimeBar() {
  const Vec2 place = coinLayer().child(CoinLayer::kClockIconTag)->worldPosition();
  coinLayer().hideClock();
  timeBar_ = addChildAt(make<TimeBar>("image/universal/time.png"), place, kTimeBarZ);
  // The clock starts full here; the bar must exist already, as setting the time also redraws it.
  setTimeLeft(kTimeMax);
}

void FishFistLayer::tap() {
  if (startPlay()) {
    startUpdates();
    // The first item is thrown at once, and the timer sees to the later ones.
    updateAddMonster();
    every(kThrowInterval, "throw", [this] { updateAddMonster(); });
  } else if (fist_->isReady()) {
    // The punch waits for update(), so that it starts in step with the other movements.
    punchRequested_ = true;
    playSound("out");
  }
}

void FishFistLayer::updateAddMonster(float) {
  // Nothing here cancels the throw timer when a run ends, so its calls are ignored until play
  // resumes.
  if (stopped_) return;
  const int count = menu_.rollCount(score());
  const bool fromRight = randomInt(0, 1) == 1;
  throwItem(Plain, fromRight);
  // A second item comes from the other side, and only this one can be something other than Plain.
  if (count == 2) throwItem(menu_.rollKind(score()), !fromRight);
}

Item* FishFistLayer::throwItem(Item::Kind kind, bool fromRight) {
  return items_.add(addChild(make<Item>(kind, fromRight)));
}

void FishFistLayer::update(float dt) {
  if (stopped_) return;
  setTimeLeft(timeLeft_ - dt);
  if (timeLeft_ <= 0) return gameOver(true);

  // The power is counted down before the punch, so a punch never starts with the speed of a power
  // that has just run out.
  fist_->countDownPower(dt);
  if (std::exchange(punchRequested_, false)) fist_->punch();
  // Once a punch has begun the head stands still until the fist is back, so the fist goes straight
  // up.
  if (fist_->isReady()) head_->slide(dt, fist_->power() == Power::Sway);
  for (Item* item : items_.all()) item->fly(dt);
  fist_->fly(dt);

  const auto isStruck = [this](const Item& item) {
    // A steel fist flies on through what it hits, so without the first test the same item would
    // count again in the next step.
    return !item.wasHit() && fist_->strikes(item.worldBox());
  };
  if (Item* struck = items_.first(isStruck)) hit(*struck);
}

void FishFistLayer::setTimeLeft(float seconds) {
  timeLeft_ = std::clamp(seconds, 0.f, kTimeMax);
  setArticleTime(kTimeMax);
}

void FishFistLayer::setArticleTime(float fullSeconds) { timeBar_->setFraction(timeLeft_ / fullSeconds); }

void FishFistLayer::hit(Item& item) {
  shakeScene(kHitShake);
  if (item.kind() == Bomb) return hitBomb(item);

  const Color color = item.kind() == Fire ? kEmberColor : kCrumbColor;
  addChildAt(make<Particles>("image/FishFist/dayu_lizi.plist", color), item.position() - Vec2(0, 21),
             kCrumbsZ)
      ->removeWhenFinished();
  item.kind() == Watermelon ? takeWatermelon(item) : punchFood(item);
}

void FishFistLayer::punchFood(Item& item) {
  // This looks at the power before the item changes it: a Steel hamburger still turns back an
  // ordinary fist.
  if (fist_->power() != Power::Steel) {
    fist_->turnBack();
    playSound("back");
  }
  const Power power = powerOf(item.kind());
  // It comes after turnBack(), because the new speed keeps the current direction. An ordinary fist
  // rising at 15.5 that hits a Fire hamburger goes to -15.5 and then to -25.5.
  if (power != Power::None) fist_->takePower(power);
  if (power == Power::Sway) head_->markSwayCentre();
  playSound(power == Power::None ? "hit" : "special");

  // The gain is capped: at 29.6 s left, a hit brings the clock to 30.
  setTimeLeft(timeLeft_ + kTimePerHit);
  item.knockAway();
  const int points = power == Power::None ? 1 : 2;
  showScorePopUp(*this, item.position(), points, E_JiFen_Color::Theme2, kPopUpZ);
  addScore(points);
}

void FishFistLayer::takeWatermelon(Item& item) {
  // The place is read before the item is removed.
  const Vec2 place = item.worldPosition();
  item.removeFromParent();
  if (fist_->power() != Power::Steel) return collectWatermelon(place);

  addChildAt(effects().eatCoinEffect(), place, kPopUpZ)->setColor(kWatermelonGlow);
  sounds().universalEatCoin();
  flyCoinToBalance(place);
}

void FishFistLayer::flyCoinToBalance(Vec2 from) {
  const Action flight = together(moveTo(0.5f, {windowWidth() - 30, windowHeight() - 30}), fadeOut(0.5f));
  // The balance grows only when the coin has landed, just before its sprite is removed.
  const Action credit = call([this] {
    gameData().addWatermelons(1);
    coinLayer().refreshCoin();
  });
  addChildAt(make<Sprite>("image/universal/universal_coin.png"), from, kCoinZ)
      ->run(sequence(flight, credit, removeSelf()));
}

void FishFistLayer::hitBomb(Item& bomb) {
  // Steel turns a bomb into a harmless item, and the run goes on.
  if (fist_->power() == Power::Steel) {
    playSound("special");
    return bomb.deflect();
  }
  // This freezes the game at once, while gameOver() follows only after the smoke has shown for
  // 1.25 s.
  stopped_ = true;
  sounds().playOneOf("music/Floors/Floors_die_0%d.mp3", 4);
  sounds().playEffect("music/DefendEarth/Earth_bomb.mp3");
  addChildAt(make<Particles>("image/FishFist/dayu_heiyan.plist"), fist_->worldPosition(), kCrumbsZ)
      ->setTag(kSmokeTag);
  fist_->scorch();
  head_->setMood(Head::Mood::KnockedOut);
  addChildAt(effects().playOnce("dayu_zhadan"), bomb.position(), kWindowZ);
  bomb.removeFromParent();
  after(kSmokeSeconds, "smoke", [this] { gameOver(false); });
}

void FishFistLayer::shakeScene(float strength) { run(Shake::rattle({0, strength})); }

void FishFistLayer::gameOver(bool withBanner) {
  stopped_ = true;
  // Only a bomb leaves smoke; it is taken away before the offer to continue.
  removeChild(kSmokeTag);
  const auto decide = [this] { continueOrFinish([this] { recoveryGame(); }, [this] { popUpGameOver(); }); };
  withBanner ? showBanner(TextId::TimeUp, E_SoundType::Error, kWindowZ, decide) : decide();
}

void FishFistLayer::recoveryGame() {
  stopped_ = false;
  fist_->heal();
  head_->setMood(Head::Mood::Hungry);
  // After a bomb with 22 s left the player keeps the 22 s; when time was up he gets 15.
  setTimeLeft(std::max(timeLeft_, kRevivedTime));
}

}  // namespace mv::puncher

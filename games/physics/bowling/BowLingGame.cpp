/*
 * Plays a game of a fixed number of balls, each against a fresh set of pins. The player drags the
 * ball, which chases the finger by its velocity, and once it crosses the throw line it is on its
 * own. Contacts between pieces score while they roll. When the ball and the pins it knocked have
 * come to rest, nextLevel() pays for them and clears the table, and a second later spendBall()
 * sets up the next throw or ends the game. throw_ holds the state of the current throw, and its
 * flags tell update() which stage it is in.
 */
#include "games/physics/bowling/BowLingGame.h"

#include "core/bridge/BridgeAd.h"
#include "engine/physics/PhysicsScene.h"
#include "games/physics/bowling/Table.h"
#include "shell/play/Kit.h"
#include "shell/selection/SelectGameLayer.h"

namespace mv::bowling {
namespace {

constexpr int kBalls = 10;
constexpr int kContinueBalls = 5;
constexpr int kPins = 6;
constexpr int kMostMelonPins = 2;  // in a whole game
constexpr int kPinSpacing = 100;   // px from each other, the window's sides and the top line
constexpr float kBallRadius = 40;
constexpr float kPinRadius = 50;  // before scaling
constexpr float kPinScale = 0.8f;
constexpr float kWallBorder = 100;      // px; too thick for the fastest ball to pass through
constexpr float kDamping = 0.5f;        // per second
constexpr float kChaseRate = 10;        // px/s for each px that the finger is ahead
constexpr float kTopSpeed = 3000;       // px/s
constexpr float kRestSpeed = 5;         // px/s
constexpr float kDartsBeyondLine = 70;  // px
constexpr float kStepSeconds = 1.f / 60;

constexpr Material kMaterial{.density = 0, .restitution = 1, .friction = 0.1f};
constexpr Masks kPieceMasks{.category = 2, .contactTest = 2, .collision = 3};
constexpr Masks kWallMasks{.category = 1, .contactTest = 1, .collision = 3};
constexpr Color kKnockColor{255, 0, 0};
constexpr Color kBurstColor{255, 56, 0};

constexpr char kLinePicture[] = "image/BowLing/Bowling_Line.png";
constexpr char kPinPicture[] = "image/universal/universal_Player_5.png";
constexpr char kHitPinPicture[] = "image/universal/universal_Player_1.png";
constexpr char kMelonPinPicture[] = "image/universal/universal_Player_7.png";
constexpr char kHitMelonPinPicture[] = "image/universal/universal_Player_6.png";

enum BodyTag { kPinTag = 0, kMelonPinTag = 8, kBallTag = 9 };
enum Depth { kBannerZ = 0, kBallZ = 2, kPopUpZ = 9 };

void makeRolling(Node& piece, float radius, BodyTag tag) {
  Body* body = attachBody(piece, Shape::circle(radius, kMaterial), kPieceMasks, tag);
  body->linearDamping = body->angularDamping = kDamping;
}

// Rolling leftwards and down counts as rest. Waiting for a true standstill would make a throw last 13 s.
bool isMoving(const Node& piece) {
  const Vec2 velocity = bodyOf(piece)->velocity;
  return velocity.x > kRestSpeed || velocity.y > kRestSpeed;
}

}  // namespace

Scene* BowLingGame::createScene() { return PhysicsScene::holding(make<BowLingGame>()); }

BowLingGame::BowLingGame() : GameLayer({.offerZ = 101}) {
  addChild(UniversalLayer::create());
  useSkeleton("image/universal/universal_head/universal_head.ExportJson");
  useSkeleton("image/BowLing/Bowling_siwang/Bowling_siwang.ExportJson");
  // The markings have to exist before handOutBalls(): the ball is placed on spawnMark_, and the
  // pins are kept below topLine_.
  infoBg();
  BridgeAd::hideAds();
  addScoreBar({.clock = true});
  handOutBalls(kBalls);

  listenToContacts(*this, {.began = [this](const Contact& contact) {
    scoreContact(contact);
    return true;
  }});
  listen({.began = [this](const Touch& touch) { return grab(touch.position); },
          .moved =
              [this](const Touch& touch) {
                if (dragging_ && !ballIsPastLine()) throw_.dragTarget = touch.position;
              },
          .ended = [this](const Touch&) { dragging_ = false; }});
  startUpdates();
}

void BowLingGame::onReturnEvt(const Node& /*button*/, TouchPhase phase) {
  if (phase == TouchPhase::Ended) stage().showScene(SelectGameLayer::createScene(0));
}

void BowLingGame::infoBg() {
  const auto addMarking = [this](const char* picture, float y) {
    Sprite* marking = addChildAt(make<Sprite>(picture), {windowWidth() / 2, y});
    marking->setColor(currentTheme().lineColor);
    return marking;
  };
  const float topLineY = byScreen(843, 1020, 909);
  const Size table{0.9f * windowWidth(), topLineY - 160};
  // With the second value of each byScreen() the top line is at 1020, the table 860 high and its
  // centre at 590, so it reaches from 160 up to the line.
  const Vec2 centre{windowWidth() / 2, (topLineY + byScreen(80, 160, 160)) / 2};

  addChildAt(makeBoards(table), centre);
  throwLine_ = addMarking(kLinePicture, byScreen(283, 425, 417));
  topLine_ = addMarking(kLinePicture, topLineY);
  spawnMark_ = addMarking("image/BowLing/Bowling_creat.png", byScreen(178, 303, 291));
  addMarking("image/BowLing/darts.png", throwLine_->y() + kDartsBeyondLine);
  addChildAt(makeRim(table), centre);

  // The walls lie one border outside the table on each side, so that their thickness does not take
  // up playing area. At top speed a ball covers 3000 / 60 = 50 px per step, half a border.
  const Size walls{table.width + 2 * kWallBorder, table.height + 2 * kWallBorder};
  attachBody(*addChildAt(make<Node>(), centre), Shape::edgeBox(walls, kMaterial, kWallBorder), kWallMasks);
}

void BowLingGame::handOutBalls(int count) {
  ballsLeft_ = count;
  refreshSurplus(count);
  setUpThrow();
}

void BowLingGame::setUpThrow() {
  infoData();
  infoMainBow();
  infoBowData();
}

void BowLingGame::infoMainBow() {
  if (ball_) ball_->removeFromParent();
  ball_ = addChildAt(make<BowLingPlayer>(), spawnMark_->position(), kBallZ);
  makeRolling(*ball_, kBallRadius, kBallTag);
}

void BowLingGame::infoBowData() {
  const bool withMelon = randomInt(1, 10) <= 3 && melonPinCount_ < kMostMelonPins;
  if (withMelon) ++melonPinCount_;
  for (int i = 0; i < kPins; ++i) {
    // Which pin is the melon does not matter, because every pin gets a random place.
    const bool melon = withMelon && i == 0;
    BowLing* pin = addChildAt(BowLing::create(melon ? kMelonPinPicture : kPinPicture), randomBowPos());
    pin->setScale(kPinScale);
    makeRolling(*pin, kPinRadius, melon ? kMelonPinTag : kPinTag);
    pins_.push_back(pin);
  }
}

Vec2 BowLingGame::randomBowPos() const {
  // Draws places until one is at least 100 px from all the pins so far. Scaled pins have a radius
  // of 40, so 20 px or more stay free between them. There is no limit on tries: more pins or a
  // wider spacing must still leave room, or the loop would not end.
  while (true) {
    const int x = randomInt(kPinSpacing, static_cast<int>(windowWidth()) - kPinSpacing);
    const int y =
        randomInt(static_cast<int>(windowHeight() / 2), static_cast<int>(topLine_->y()) - kPinSpacing);
    const auto isTooNear = [&](const BowLing* pin) {
      return pin->position().distanceTo({x, y}) < kPinSpacing;
    };
    if (std::ranges::none_of(pins_, isTooNear)) return {x, y};
  }
}

void BowLingGame::refreshSurplus(int balls) { coinLayer().refreshTime(format("%d", balls)); }

bool BowLingGame::grab(Vec2 point) {
  if (ballIsPastLine()) return false;
  const auto isBall = [](const Body* body) { return body->tag == kBallTag; };
  // A touch away from the ball is accepted but starts no drag, so the moves that follow it are
  // ignored.
  if (!dragging_ && std::ranges::any_of(worldOf(*this).bodiesAt(point), isBall)) {
    startPlay();
    dragging_ = true;
    throw_.lastBallPos = ball_->position();
  }
  return true;
}

bool BowLingGame::ballIsPastLine() const { return ball_->y() > throwLine_->y(); }

void BowLingGame::update(float /*dt*/) {
  if (throw_.levelDone) return;
  if (throw_.thrown) throw_.settleTime -= kStepSeconds;
  if (dragging_) chaseFinger();
  if (ballIsPastLine()) {
    dragging_ = false;
    // Stays set even if the ball bounces back below the line. The surplus is shown one lower at
    // once, but ballsLeft_ itself changes only in spendBall().
    throw_.thrown = true;
    refreshSurplus(ballsLeft_ - 1);
  }
  if (passLevel()) nextLevel();
}

void BowLingGame::chaseFinger() {
  // Without a lead there is no direction to take, so the ball keeps the velocity it has.
  if (!throw_.lastBallPos || !throw_.dragTarget || throw_.dragTarget == throw_.lastBallPos) return;
  const Vec2 lead = *throw_.dragTarget - *throw_.lastBallPos;
  // A finger 50 px ahead gives 500 px/s, and from 300 px on the cap of 3000 holds. Nothing stops
  // the ball when the finger lifts, so this speed is what carries the throw.
  bodyOf(*ball_)->velocity = lead.normalized() * std::min(lead.length() * kChaseRate, kTopSpeed);
  throw_.lastBallPos = ball_->position();
}

void BowLingGame::scoreContact(const Contact& contact) {
  // Each contact pays one point more than the last: three bring 1 + 2 + 3 = 6. Pins that hit each
  // other count too, but walls do not, since their category 1 and the pieces' contact test 2 share
  // no bit, nor do the reverse pair.
  addScore(++throw_.contactCount);
  const Vec2 between = lerp(contact.a.node()->position(), contact.b.node()->position(), 0.5f);
  showScorePopUp(*this, between, throw_.contactCount, E_JiFen_Color::Theme2, kPopUpZ);
  addChildAt(effects().hitEffect(), between)->setColor(kKnockColor);
  if (!contact.withTag(kMelonPinTag)) sounds().basketballCollisionBoard();
  sounds().WireBounceStart();
  knock(contact.a);
  knock(contact.b);
}

void BowLingGame::knock(const Body& body) {
  auto* pin = dynamic_cast<BowLing*>(body.node());
  if (!pin) return;
  // A melon pin is not marked as hit, so passLevel() does not wait for it and nextLevel() gives no
  // point for it.
  if (body.tag == kMelonPinTag) {
    pin->setPicture(kHitMelonPinPicture);
    collectWatermelon(pin->worldPosition());
  } else if (!pin->getColState()) {
    pin->setColState(true);
    pin->setPicture(kHitPinPicture);
  }
}

bool BowLingGame::passLevel() const {
  const auto isRolling = [](const BowLing* pin) { return pin->getColState() && isMoving(*pin); };
  // Pins that were hit count as rolling until they slow down. The settle time has to run out as
  // well, so a ball that is slow for a moment does not end the throw early.
  return throw_.thrown && throw_.settleTime <= 0 && !isMoving(*ball_) &&
         std::ranges::none_of(pins_, isRolling);
}

void BowLingGame::nextLevel() {
  // Set first, because update() keeps running during the delay below and would otherwise clear the
  // table again.
  throw_.levelDone = true;
  sounds().playEffect("music/Stick_score.mp3");
  // pins_ is emptied before the pins go, so the next set is not spaced around pins that are no
  // longer there.
  for (BowLing* pin : std::exchange(pins_, {})) {
    if (pin->getColState()) awardPoint(*pin);
    burst(*pin);
    pin->removeFromParent();
  }
  // The ball is only hidden here; infoMainBow() removes it when the next one is made. It earns a
  // point itself, so a throw that knocked four plain pins ends with five.
  ball_->setVisible(false);
  awardPoint(*ball_);
  burst(*ball_);
  run(sequence(delay(1), call([this] { spendBall(); })));
}

void BowLingGame::awardPoint(const Node& piece) {
  const Vec2 above = piece.position() + Vec2(0, 0.75f * piece.height());
  showScorePopUp(*this, above, 1, E_JiFen_Color::Theme2, kPopUpZ);
  addScore(1);
}

void BowLingGame::burst(const Node& piece) {
  addChildAt(effects().npcHeadDeath(kBurstColor), piece.position());
}

void BowLingGame::spendBall() {
  // The last ball leads to the banner without a new set of pins. levelDone is still set then, so
  // update() stays idle until revive() sets up a throw.
  if (--ballsLeft_ <= 0) return gameOver();
  sounds().playEffect("music/Bowling_disappear.mp3");
  setUpThrow();
}

void BowLingGame::gameOver() {
  sounds().playEffect("music/GameFail.mp3");
  showBanner(TextId::Finished, E_SoundType::Victory, kBannerZ,
             [this] { continueOrFinish([this] { revive(); }); });
}

void BowLingGame::revive() { handOutBalls(kContinueBalls); }

}  // namespace mv::bowling

/*
 * Runs a timed round of throws. A swipe launches the waiting ball, the first throw starts the
 * clock, and a new ball follows shortly after, while the thrown one flies on and removes itself.
 * Points come from physics contacts: a falling ball that touches a hoop's sensor scores, and this
 * also sets the hoop sliding. update() counts the time down to gameOver(), from which the player
 * may go on through Resurrect(). state_ decides whether touches are taken and whether a throw
 * begins a new score.
 */
#include "games/physics/basketball/BasketballLayer.h"

#include "engine/physics/PhysicsScene.h"
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "games/physics/basketball/Depths.h"
#include "games/physics/basketball/Masks.h"
#include "games/physics/basketball/SideBoards.h"
#include "games/physics/basketball/Swipe.h"
#include "shell/play/Kit.h"

namespace mv::basketball {
namespace {

constexpr Vec2 kGravity{0, -4000};  // px/s²
constexpr int kRunSeconds = 45;
constexpr int kContinueSeconds = 20;
constexpr float kReloadSeconds = 0.1f;
constexpr float kShadowDrop = 57;  // px
constexpr int kWatermelonsIn100Balls = 2;
constexpr float kSlideSpeeds[] = {4, 3, 2};  // px per step, from the top hoop down
constexpr int kBestCombo = 3;
constexpr const char* kComboSounds[kBestCombo] = {"music/Basketball/Cactus_score.mp3",
                                                  "music/Basketball/Cactus_score02.mp3",
                                                  "music/Basketball/Cactus_score03.mp3"};

constexpr int kWatermelonTag = 202;
constexpr int kShadowTag = 215;
constexpr char kTimeFrameName[] = "time frame";

constexpr Ending kEnding{.continueFrom = 0, .offerZ = 999, .state = RunState::Win};

}  // namespace

Scene* BasketballLayer::createScene() { return PhysicsScene::holding(make<BasketballLayer>(), kGravity); }

BasketballLayer::BasketballLayer() : GameLayer(kEnding) {
  addChild(CloudLayer::create({.floor = true, .hills = true}));
  addScoreBar({.clock = true, .tapHint = false}).refreshTimeLab(kRunSeconds, true);
  useSkeleton("image/BasketBall/effect/Basketball_lankuang/Basketball_lankuang.ExportJson");
  initBasketballLayer(GAME_MODE::Column, false);
  listen({.began = [this](const Touch& touch) { return touchBegan(touch); },
          .ended = [this](const Touch& touch) { touchEnded(touch); }});
  listenToContacts(*this, {.began = [this](const Contact& contact) { return contactBegan(contact); }});
}

// Pass reset only when a court has been laid out before: clearCourt() uses ball_ and shadow_,
// which are empty until the first addNewBall(). It also walks through frames_, so the list is
// emptied after it.
void BasketballLayer::initBasketballLayer(GAME_MODE mode, bool reset) {
  if (reset) clearCourt();
  gameMode_ = mode;
  frames_.clear();
  const float middle = windowWidth() / 2;
  const float top = windowHeight();
  switch (mode) {
    case GAME_MODE::WideColumn:
      // All three hoops share one category, so a ball that has scored in one of them gets nothing
      // from the other two.
      for (int i = 0; i < 3; ++i) addBallFrame({middle, top - 150 - 220 * i}, kHoopCategories[0]);
      break;
    case GAME_MODE::Column:
      for (int i = 0; i < 3; ++i) addBallFrame({middle, top - 200 - 170 * i}, kHoopCategories[i]);
      break;
    case GAME_MODE::BankShot:
      addBallFrame({middle, 0.75f * top + 20}, kHoopCategories[0]);
      addcollisionBoard(*this);
      break;
    case GAME_MODE::Row:
      for (int i = 0; i < 3; ++i) addBallFrame({i * middle, 0.75f * top}, kHoopCategories[i]);
      break;
  }
  addNewBall();
}

void BasketballLayer::clearCourt() {
  for (BallFrameNode* hoop : frames_) hoop->removeSelf();
  removecolliisonBoard(*this);
  ball_->removeFromParent();
  shadow_->removeFromParent();
}

void BasketballLayer::addBallFrame(Vec2 position, int category) {
  frames_.push_back(BallFrameNode::addTo(*this, position, category));
}

void BasketballLayer::addNewBall() {
  ball_ = addChildAt(make<BasketBall>(), {windowWidth() / 2, byScreen(180, 200, 200)}, kRisingBallZ);
  shadow_ = addChild(make<Sprite>("image/BasketBall/Basketball_Shadow.png"), 0, kShadowTag);
  shadow_->setPosition(ball_->position() - Vec2(0, kShadowDrop));
  if (random48() % 100 < kWatermelonsIn100Balls) addCoin();
  // The combo belongs to the layer and not to a ball: it starts again with each new ball, even
  // while an earlier one is still falling.
  combo_ = 1;
}

void BasketballLayer::addCoin() {
  // The tag doubles as the check that at most one watermelon hangs on the court; the next can come
  // once this one is eaten.
  if (child(kWatermelonTag)) return;
  const float level = 0.75f * windowHeight() + 20;
  Sprite* watermelon = addChild(make<Sprite>(kWatermelonPicture), kWatermelonZ, kWatermelonTag);
  watermelon->setPosition({randomReal(150, windowWidth() - 150), randomReal(level - 150, level + 10)});
  watermelon->run(bobbing(1, 20));
  attachBody(*watermelon, Shape::edgeBox(watermelon->size()), kWatermelon);
}

bool BasketballLayer::touchBegan(const Touch& touch) {
  if (state_ == State::Over) return false;
  touchStart_ = touch.position;
  startPlay();
  return true;
}

void BasketballLayer::touchEnded(const Touch& touch) {
  // Between a throw and the next ball, ball_ is still the one in flight, so a swipe in that gap
  // does nothing.
  if (state_ == State::Over || !ball_->isReady()) return;
  if (const auto direction = throwDirection(touch.position - touchStart_)) throwBall(*direction);
}

void BasketballLayer::throwBall(Vec2 direction) {
  ball_->launch(direction);
  // The clock waits for the first real throw; a tap or a swipe that is too short leaves it
  // stopped.
  if (state_ == State::Waiting) gameStart();
  after(kReloadSeconds, "new ball", [this] { addNewBall(); });
  sounds().playOneOf("music/Basketball/Basketball_Shoot_%02d.mp3", 2);
  shadow_->run(sequence(scaleTo(0.2f, 0), removeSelf()));
}

bool BasketballLayer::contactBegan(const Contact& contact) {
  // Rising and falling balls share category 7, so a ball can take a watermelon on its way up,
  // while rims and sensors also ask for isFalling(). When two balls meet, the other's category is
  // 7 as well, which matches no branch below. The cast relies on nothing but balls having that
  // category.
  const Body* ballBody = contact.withCategory(kFallingBall.category);
  if (!ballBody) return true;
  auto& ball = static_cast<BasketBall&>(*ballBody->node());
  const Body& other = contact.other(*ballBody);
  const int category = other.masks.category;

  if (category == kWatermelon.category) {
    eatCoin(*other.node());
  } else if (category == kRimEnd.category && ball.isFalling()) {
    ball.hitRim();
    sounds().basketballCollisionBoard();
    BallFrameNode::owning(*other.node()).playCollisionEffect(BallFrameNode::RimMovement::Hit);
  } else if (std::ranges::count(kHoopCategories, category) > 0 && ball.isFalling()) {
    if (ball.enterHoop(category)) calcGetPoint(ball, BallFrameNode::owning(*other.node()), category);
  }
  return true;
}

void BasketballLayer::eatCoin(Node& watermelon) {
  collectWatermelon(watermelon.position());
  addChildAt(effects().eatCoinEffect(), watermelon.position(), kEffectZ);
  sounds().universalEatCoin();
  // The node is removed last, because its position is needed for the effects above and the
  // reference may not outlive the removal.
  watermelon.removeFromParent();
  refreshCoinLabel();
}

void BasketballLayer::calcGetPoint(BasketBall& ball, BallFrameNode& hoop, int category) {
  for (std::size_t i = 0; i < std::size(kSlideSpeeds); ++i) {
    // Scoring again in a hoop that slides already just sets the same speed once more.
    if (category == kHoopCategories[i]) hoop.startMove(MOVE_MODE::Slide, kSlideSpeeds[i]);
  }
  hoop.playCollisionEffect(BallFrameNode::RimMovement::Score);
  addPointLabel(combo_, ball.position());
  if (!ball.touchedRim()) sounds().playEffect("music/Basketball/Basketball_Airdrop.mp3");
  // Raised after the points are paid, so hoops in a row bring 1, 2, 3 and then 3 each. The cap
  // also keeps points - 1 within kComboSounds.
  combo_ = std::min(combo_ + 1, kBestCombo);
}

void BasketballLayer::addPointLabel(int points, Vec2 position) {
  addScore(points);
  addChildAt(CoinLayer::createJifen(points, E_JiFen_Color::Theme2), position, kEffectZ)
      ->run(sequence(moveBy(0.6f, {0, 60}), removeSelf()));
  sounds().playEffect(kComboSounds[points - 1]);
}

void BasketballLayer::gameStart() {
  setScore(0);
  startClock(kRunSeconds);
}

// Score, hoops and the waiting ball stay as they were.
void BasketballLayer::Resurrect() { startClock(kContinueSeconds); }

// Both a new round and a continued one come through here. Setting Playing, not Waiting, keeps the
// next throw from calling gameStart(), which would wipe the score.
void BasketballLayer::startClock(int seconds) {
  state_ = State::Playing;
  timeLeft_ = seconds;
  timeAccumulator_ = 0;
  coinLayer().refreshTimeLab(seconds, true);
  startUpdates();
}

void BasketballLayer::update(float dt) {
  timeLeft_ = std::max(timeLeft_ - dt, 0.0);
  // The clamp above ends on exactly 0, so the comparison is reliable, and gameOver() stops the
  // updates, so it is reached once for each run of the clock.
  if (timeLeft_ == 0) gameOver();
  timeAccumulator_ += dt;
  if (timeAccumulator_ < 1) return;
  timeAccumulator_ = 0;
  // Rounded, because sixty steps are a hair more than a second.
  coinLayer().refreshTimeLab(static_cast<int>(std::lround(timeLeft_)), true);
}

void BasketballLayer::gameOver() {
  // This turns touches away while the banner shows. contactBegan() does not look at the state, so
  // a ball already in the air can still score.
  state_ = State::Over;
  stopUpdates();
  showBanner(TextId::TimeUp, E_SoundType::Victory, kBannerZ,
             [this] { continueOrFinish([this] { Resurrect(); }); });
}

void BasketballLayer::addNewGuide() {
  constexpr char kFirstRunKey[] = "is_first_enter";
  // An absent key reads as true, so the guide appears the first time and is then marked as seen.
  if (!store().boolean(kFirstRunKey, true)) return;
  useSkeleton("image/BasketBall/effect/xinshouyindao/xinshouyindao.ExportJson");
  addChildAt(makeSkeleton("xinshouyindao"), windowCentre(), kGuideZ);
  store().setBoolean(kFirstRunKey, false);
}

void BasketballLayer::addTimeLabel() {
  timeLeft_ = kRunSeconds;
  Sprite* frame =
      addChildAt(make<Sprite>("image/BasketBall/jishikuang.png"), coinLayer().position() - Vec2(0, 150));
  frame->setName(kTimeFrameName);
  // 45 seconds give "00:45". The frame then rides on the first hoop in frames_, so the hoops have
  // to be laid out before.
  frame->addChildAt(make<Label>(format("%02d:%02d", kRunSeconds / 60, kRunSeconds % 60), 75, kWhite),
                    {98, 45});
  frames_.front()->setTimeFrame(frame);
}

void BasketballLayer::removeTimeLabel() {
  if (Node* frame = child(kTimeFrameName)) frame->removeFromParent();
}

void BasketballLayer::refreshPoints() {
  if (pointsLabel_) pointsLabel_->setText(format("%d", score()));
}

void BasketballLayer::deleteStart() {
  if (startSign_) startSign_->setVisible(true);
}

}  // namespace mv::basketball

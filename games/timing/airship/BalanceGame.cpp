#include "games/timing/airship/BalanceGame.h"

#include "shell/play/Kit.h"
#include "shell/play/Plants.h"

namespace mv::airship {
namespace {

constexpr char kBarPicture[] = "image/Balance/Balance_Bar.png";
constexpr char kBalancedBarPicture[] = "image/Balance/Balance_Bar02.png";
constexpr char kLandingTimer[] = "landing";

constexpr float kTiltStep = 1.f / 60;  // s
constexpr float kDropSeconds = 0.5f;
constexpr float kSweepGain = 1.1f;  // the speed's factor after each full sweep
constexpr float kSweepGainsBelow = 2.5f;
constexpr float kCutGain = 0.1f;
constexpr float kFastestAfterCut = 2;

constexpr int kAirshipZ = 2;
constexpr int kBarZ = 3;  // so that the envelope hides neither the bar nor its falling parts

constexpr Ending kEnding{.continueFrom = Ending::kNever, .state = RunState::Fail};

}  // namespace

Scene* BalanceGame::createScene() { return Scene::holding(make<BalanceGame>()); }

BalanceGame::BalanceGame() : GameLayer(kEnding) {
  infoData();
  loadEffect();
  infoBg();
  listen({.began =
              [this](const Touch&) {
                startPlay();
                if (bar_->visible() && !over_) splitBox();
                return true;
              },
          .swallows = false});
  setBalanceAction();
  startUpdates();
}

void BalanceGame::infoData() {
  speedFactor_ = 1;
  pieces_ = {};
  balancedCut_ = false;
  over_ = false;
}

void BalanceGame::loadEffect() {
  for (const char* name : {"guangquan", "faguang", "shandian", "renwu/balance_renwu"}) {
    useSkeleton(format("image/Balance/balance_%s.ExportJson", name));
  }
}

void BalanceGame::infoBg() {
  const float middle = windowWidth() / 2;
  floorLine_ = byScreen(120, 242, 202);
  addChild(CloudLayer::create());
  Sprite* floor = addChildAt(makeFloor(), {0, floorLine_});
  addPlants(*floor, floor->height());
  Sprite* gear = addChildAt(makeSprite("image/Balance/balance_chilun.png", {0.5f, 0}), {middle, floorLine_});
  addScoreBar().refreshCoin();
  addChildAt(make<Sprite>("image/Balance/Balance_Cut.png"), {middle, 0.75f * windowHeight() - 50});
  bar_ = addChildAt(make<Sprite>(kBarPicture), {middle, windowHeight() * 2 / 3}, kBarZ);
  airship_ = addChildAt(make<BalancePlayer>(), gear->box().centre(), kAirshipZ);
}

void BalanceGame::setBalanceAction() {
  const float crossing = byScreen(1.f, 1.f, 1.2f);  // s
  const float margin = bar_->width() / 2;
  const auto slide = [this](float seconds, float x) { return moveTo(seconds, {x, bar_->y()}); };
  const Action speedUp = call([this] {
    if (started() && speedFactor_ < kSweepGainsBelow) speedFactor_ *= kSweepGain;
  });
  sweep_ = bar_->run(forever(sequence(slide(crossing / 2, windowWidth() - margin), slide(crossing, margin),
                                      slide(crossing / 2, windowWidth() / 2), speedUp)));
}

void BalanceGame::update(float /*dt*/) {
  sweep_->setRate(speedFactor_);
  airship_->update2(kTiltStep);
  if (airship_->reachesBelow(floorLine_)) playerFall();
}

void BalanceGame::splitBox() {
  sounds().playEffect("music/Card_send.mp3");
  bar_->setVisible(false);
  const Cut cut = cuttingBox(bar_->box().left(), bar_->width(), windowWidth() / 2);
  balancedCut_ = cut.balanced();
  if (balancedCut_) collectWatermelon({windowWidth() / 2, bar_->y()});
  for (const Side side : kSides) dropPiece(side, cut);
  after(kDropSeconds, kLandingTimer, [this] {
    land();
    setBalancePos();
  });
}

void BalanceGame::dropPiece(Side side, const Cut& cut) {
  const Rect part =
      side == kLeft ? Rect(0, 0, cut.left, bar_->height()) : Rect(cut.left, 0, cut.right, bar_->height());
  if (part.width <= 0) return;
  const float weight = pieces_[side] = cut.weightOf(part.width);

  Sprite* piece = addChildAt(make<Sprite>(balancedCut_ ? kBalancedBarPicture : kBarPicture, part),
                             bar_->box().origin() + part.centre(), kBarZ);
  piece->run(sequence(
      together(moveTo(kDropSeconds, airship_->panInWorld(side)), rotateBy(kDropSeconds, outwards(side) * 90),
               scaleTo(kDropSeconds, weight / part.width, weight / part.height)),
      removeSelf()));
}

void BalanceGame::land() {
  sounds().playEffect("music/DefendEarth/Earth_hit.mp3");
  addScore(balancedCut_ ? 2 : 1);
  airship_->receive(pieces_, balancedCut_);
}

void BalanceGame::setBalancePos() {
  balancedCut_ = false;
  pieces_ = {};
  speedFactor_ = std::min(speedFactor_ + kCutGain, kFastestAfterCut);
  bar_->setVisible(true);
}

void BalanceGame::playerFall() {
  over_ = true;
  stopUpdates();
  stopTimer(kLandingTimer);
  sounds().playEffect("music/DefendEarth/Earth_bomb.mp3");
  sounds().playEffect("music/Dual/Dual_die.mp3");
  shakeLayer(*this, 0.2f, {0, 40});
  coinLayer().shakeDirector();
  airship_->fall([this] { gameOver(); });
}

void BalanceGame::gameOver() {
  if (balancedCut_) addScore(1);  // earned by the cut, though its parts never landed
  showResult();
}

void BalanceGame::revive() {
  speedFactor_ = 1;
  pieces_ = {};
  airship_->emptyPans();
}

}  // namespace mv::airship

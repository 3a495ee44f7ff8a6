/*
 * Turns taps into chops and decides when a run ends. A tap moves the lumberjack first and then
 * compares his side with the lowest branch; if he survives, the piece is cut, and the same test is
 * made against the piece that comes down. Meanwhile update() runs the clock, which chops refill.
 * Both endings meet in gameOver(), and over_ then holds back taps and clock until recoveryGame()
 * has finished.
 */
#include "games/timing/lumberjack/TimberManLayer.h"

#include "shell/play/Kit.h"
#include "shell/score_bar/TimeBar.h"

namespace mv::lumberjack {
namespace {

constexpr float kStandOff = 130;      // px from the middle of the trunk
constexpr float kTimePerChop = 0.1f;  // s
constexpr int kTimeBarZ = 99;
constexpr int kWindowZ = 200;

constexpr Ending kEnding{.continueFrom = 10, .offerZ = kWindowZ};

}  // namespace

Scene* TimberManLayer::createScene() { return Scene::holding(make<TimberManLayer>()); }

TimberManLayer::TimberManLayer() : GameLayer(kEnding) {
  useSkeleton("image/TimberMan/famugong_ren.ExportJson");
  addChild(CloudLayer::create({.floor = true, .hills = true}));
  addScoreBar({.clock = true});
  addTimeBar();
  tree_ = addChildAt(make<TreeModel>(), {windowWidth() / 2, byScreen(120, 240, 240)});
  timber_ = addChild(make<Timber>(), 1);
  // This reads the positions of both tree_ and timber_, so it comes after they are made.
  standAt(TreeBranchDirection::Left);
  listen({.began = [this](const Touch& touch) { return onTouch(touch); }, .swallows = false});
}

void TimberManLayer::addTimeBar() {
  coinLayer().hideClock();
  const Vec2 place = coinLayer().child(CoinLayer::kClockIconTag)->worldPosition();
  timeBar_ = addChildAt(make<TimeBar>("image/universal/time.png"), place, kTimeBarZ);
}

void TimberManLayer::standAt(TreeBranchDirection side) {
  timber_->setPosition(tree_->position() + Vec2(signOf(side) * kStandOff, 0));
}

bool TimberManLayer::onTouch(const Touch& touch) {
  if (over_) return false;
  if (startPlay()) startUpdates();
  // A chop takes the resting place of the lowest piece as the target of the next slide, so it has
  // to wait until the trunk has settled. The tap that starts the run passes through here too and
  // already chops.
  if (timber_->isBusy() || tree_->isSliding()) return false;

  const auto side =
      touch.position.x > windowWidth() / 2 ? TreeBranchDirection::Right : TreeBranchDirection::Left;
  timber_->playAction(side);
  standAt(side);
  // playAction() has to come first, since getIsOver() compares the side it stores. That side is
  // never None, so a bare piece never ends the run.
  getIsOver() ? gameOver(Cause::Branch) : chop(side);
  return true;
}

void TimberManLayer::chop(TreeBranchDirection side) {
  TreeNode& piece = tree_->deleteTreeHeadNode();
  if (Sprite* melon = piece.melon()) {
    // The melon is only hidden, because the piece keeps its pointer and removes it in setBranch().
    melon->setVisible(false);
    collectWatermelon(melon->worldPosition());
  }
  piece.flyAway(side);
  addScore(1);
  sounds().playEffect("music/Cactus_score.mp3");
  // The lowest piece is now the next one. If its branch hits him, the point for this chop stands
  // but no time is added.
  if (getIsOver()) return gameOver(Cause::Branch);

  sounds().playOneOf("music/TimberMan/Cut0%d.mp3", 3);
  timeLeft_ = std::min(timeLeft_ + kTimePerChop, kFullTime);
}

void TimberManLayer::update(float dt) {
  if (over_) return;
  // Stopping at exactly 0 is what lets the comparison below be an equality.
  timeLeft_ = std::max(timeLeft_ - dt, 0.f);
  setArticleTime();
  if (timeLeft_ == 0) gameOver(Cause::TimeUp);
}

void TimberManLayer::setArticleTime() { timeBar_->setFraction(timeLeft_ / kFullTime); }

void TimberManLayer::gameOver(Cause cause) {
  over_ = true;
  timber_->collapse();
  shakeScene(2.5f);
  const auto decide = [this] { continueOrFinish([this] { recoveryGame(); }); };
  if (cause == Cause::TimeUp) return showBanner(TextId::TimeUp, E_SoundType::Error, kWindowZ, decide);

  sounds().playOneOf("music/Floors/Floors_die_0%d.mp3", 4);
  after(1, "decide", decide);
}

void TimberManLayer::shakeScene(float strength) { run(Shake::rattle({strength, 0})); }

void TimberManLayer::recoveryGame() {
  timeLeft_ = kFullTime;
  setArticleTime();
  tree_->gameReplay();
  timber_->rest();
  // The run resumes only after the blinking, so neither a tap nor the clock counts before that.
  timber_->run(sequence(blink(0.5f, 3), call([this] { over_ = false; })));
}

}  // namespace mv::lumberjack

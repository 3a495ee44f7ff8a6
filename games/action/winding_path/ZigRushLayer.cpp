/*
 * Runs a try from the first touch to the fall, and on through a continue. The runner moves
 * sideways in the window while the path sinks beneath him, and the two together make the diagonal.
 * update moves both, collects an item, lets the guide react and looks for a box under the foot;
 * without one, fall stops the updates and leads to gameOver. On a continue, recoveryGame sets the
 * runner on standingBox_ and resurrection starts the updates again.
 */
#include "games/action/winding_path/ZigRushLayer.h"

#include "shell/play/Kit.h"
#include "shell/play/StarReward.h"

namespace mv::winding_path {
namespace {

constexpr float kBaseSpeed = 280.f / 60;  // px a step, sideways
// At full speed a step is 280 / 60, about 4.67 px sideways, with 4.67 * 0.5776, about 2.70 px, of
// scrolling.
constexpr float kSlope = 0.5776f;         // of the diagonals; the boxes are drawn to match
constexpr float kSpeedUp = 0.01f;         // of the full speed a step, after a continue
constexpr Vec2 kFoot{0, -15};             // from the runner's position
constexpr Vec2 kRevivedAt{0, -30};        // from a box's top corner
constexpr Color kDeathColor{255, 56, 0};
constexpr int kRunnerZ = 9;
constexpr int kPopUpZ = 100;

constexpr Ending kEnding{.continueFrom = 5, .offerZ = 200};

}  // namespace

Scene* ZigRushLayer::scene() { return Scene::holding(make<ZigRushLayer>()); }

ZigRushLayer::ZigRushLayer() : GameLayer(kEnding) {
  useSkeleton("image/ZigRush/ziga_pao.ExportJson");
  useSkeleton("image/ZigRush/ziga_heiyiren.ExportJson");
  Node* rootNode = addChild(make<Node>());
  addChild(CloudLayer::create(), -1);
  addScoreBar();
  reseed48FromClock();
  infoData();

  // The path comes first, because createBall puts the guide on it.
  createScene(*rootNode);
  createBall(*rootNode);
  listen({.began = [this](const Touch&) { return onTouch(); }});
}

void ZigRushLayer::nodeMoveEnd(Node& box) {
  box.removeAllChildren();
  box.removeFromParent();
}

// A new run: heading right at full speed, free to turn.
void ZigRushLayer::infoData() {
  headingRight_ = true;
  speedFactor_ = 1;
  blocked_ = false;
}

void ZigRushLayer::createScene(Node& rootNode) {
  worldNode_ = rootNode.addChild(make<Path>(), 1);
  standingBox_ = worldNode_->boxes().front();
}

// The runner just above the middle of the window, and his guide on the ninth box.
void ZigRushLayer::createBall(Node& rootNode) {
  ball_ =
      rootNode.addChildAt(make<Figure>("ziga_pao", 0, Vec2(19, 4)), windowCentre() + Vec2(0, 20), kRunnerZ);
  guide_ = worldNode_->addChild(make<Guide>(*worldNode_), Guide::kZ);
}

bool ZigRushLayer::onTouch() {
  if (blocked_) return false;
  // The touch that starts the run picks a side at random and scores nothing; later ones swap sides
  // for a point.
  if (startPlay()) {
    head(randomInt(1, 2) == 1);
    startUpdates();
    return false;
  }
  head(!headingRight_);
  rushScore(1);
  sounds().playEffect("music/ZigRush/Rolling_change.mp3");
  return true;
}

void ZigRushLayer::head(bool right) {
  headingRight_ = right;
  ball_->face(right);
}

void ZigRushLayer::update(float /*dt*/) {
  speedFactor_ = std::min(speedFactor_ + kSpeedUp, 1.f);
  const float stride = kBaseSpeed * speedFactor_;
  worldNode_->scroll(stride * kSlope);
  if (Node* item = worldNode_->reachItem(ball_->position())) collect(*item);
  ball_->shift({headingRight_ ? stride : -stride, 0});
  guide_->keepAheadOf(ball_->position());
  // The path and the runner have both moved by now, so the foot is tested where this step leaves
  // it.
  ballCollision();
}

void ZigRushLayer::collect(Node& item) {
  if (static_cast<ItemKind>(item.tag()) == ItemKind::Star) {
    scoreStar(item.worldPosition());
  } else {
    collectWatermelon(item.worldPosition());
  }
  // Last, because the reward is placed by the item's position while it still hangs on its box.
  item.removeFromParent();
}

void ZigRushLayer::scoreStar(Vec2 position) {
  rushScore(CoinLayer::kStarPoints);
  showStarReward(*this, position, CoinLayer::kStarPoints, kPopUpZ);
}

void ZigRushLayer::ballCollision() {
  Box* box = worldNode_->boxUnder(ball_->position() + kFoot);
  if (!box) return fall();
  standingBox_ = box;
}

void ZigRushLayer::fall() {
  // Touches are still heard during the 0.8 s before gameOver, so blocked_ has to turn them away.
  blocked_ = true;
  stopUpdates();
  ball_->setVisible(false);
  sounds().playOneOf("music/Floors/Floors_die_0%d.mp3", 4);
  coinLayer().shakeDirector();
  addChildAt(effects().npcHeadDeath(kDeathColor), ball_->position(), kRunnerZ)->setScale(0.5f);
  CameraShockBig(2.5f);
  run(sequence(delay(0.8f), call([this] { gameOver(); })));
}

void ZigRushLayer::CameraShockBig(float strength) { run(Shake::thud(strength)); }

void ZigRushLayer::gameOver() {
  setHearsTouches(false);
  for (Node* child : children()) child->pause();
  continueOrFinish([this] { recoveryGame(); });
}

void ZigRushLayer::recoveryGame() {
  for (Node* child : children()) child->resume();
  // Touches stay unheard until the blinking ends, so the runner can't be turned before he moves.
  blocked_ = false;
  // update adds 0.01 a step to this 0.01, so full speed is about a hundred steps away.
  speedFactor_ = kSpeedUp;
  // The box's turn tells where the next box lies, so he sets off along the path.
  head(standingBox_->turn() == Turn::UpRight);
  ball_->setPosition(standingBox_->localToWorld(kRevivedAt));
  ball_->setVisible(true);
  ball_->run(sequence(blink(0.5f, 3), call([this] { resurrection(); })));
}

void ZigRushLayer::resurrection() {
  startUpdates();
  setHearsTouches(true);
}

}  // namespace mv::winding_path

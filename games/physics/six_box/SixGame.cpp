#include "games/physics/six_box/SixGame.h"

#include "engine/physics/PhysicsScene.h"
#include "shell/play/Kit.h"
#include "shell/selection/SelectGameLayer.h"

namespace mv::six_box {
namespace {

constexpr Vec2 kGravity{0, -800};  // px/s²
constexpr int kSubSteps = 3;
constexpr float kSubStepSeconds = 1.f / 180;
constexpr Material kBallMaterial{.density = 0.1f, .restitution = 0, .friction = 0.5f};
constexpr int kColorGroup = 1;
constexpr int kWorldZ = 2;
constexpr int kBallTag = 9;
constexpr int kPreferredBit = 0x80;  // in a body's tag: it wins a tap over whatever else is there
constexpr float kLostSpeed = 10;     // px/s; far below the window and falling faster, a group is gone

// A continue scrolls past the wreck to a whole part of the tower.
constexpr float kRiseDistance = 1750;
constexpr float kRiseSeconds = 3;
constexpr float kRiseClearance = 500;  // px below the hexagon, where the passing modules explode

void giveHexagonBody(Sprite& ball) {
  const std::vector<Vec2> corners{{-41, -71}, {-82, 0}, {-41, 71}, {41, 71}, {82, 0}, {41, -71}};
  attachBody(ball, Shape::polygon(corners, kBallMaterial), {}, kBallTag);
}

}  // namespace

Scene* SixGame::createScene() { return PhysicsScene::holding(make<SixGame>(), {}, Stepping::ByTheGame); }

SixGame::SixGame() : GameLayer({.offerZ = 10}) {
  addChild(CloudLayer::create());
  addScoreBar();
  world_ = addChild(make<Node>(), kWorldZ);
  addModule(windowCentre() - Vec2(2 * SixBox::kSide, 200));
  createMallBall({windowWidth() / 2, modules_.front()->y() + Box25::kSide});
  addNewModule(*modules_.front());
  listen({.began = [this](const Touch& touch) {
    if (!over_) tapAt(touch.position);
    return false;
  }});
  startUpdates();
}

void SixGame::onReturnEvt(const Node& button, TouchPhase phase) {
  constexpr int kReturnTag = 1;
  if (phase != TouchPhase::Ended) return;
  button.tag() == kReturnTag ? stage().showScene(SelectGameLayer::createScene(0)) : revive();
}

void SixGame::addPhysicsBody(Sprite& piece) {
  enum Kind { kSingle = 1, kPair = 2, kRow = 5, kElbow = 6 };
  const auto bar = [](int squares, Vec2 offsetInSquares = {}) {
    return Shape::box(Size(squares, 1) * SixBox::kSide, SixBox::kMaterial, offsetInSquares * SixBox::kSide);
  };
  switch (piece.tag()) {
    case kSingle:
    case kPair:
    case kRow: attachBody(piece, bar(piece.tag())); break;
    case kElbow: attachBody(piece, {bar(2, {0, 0.5f}), bar(1, {0.5f, -0.5f})}); break;
  }
}

void SixGame::addModule(Vec2 position) {
  modules_.push_back(world_->addChildAt(Box25::create(kColorGroup), position));
}

void SixGame::addNewModule(const Box25& above) {
  addModule(above.position() - Vec2(0, Box25::kSide));
  refreshBottonSp();
}

void SixGame::refreshBottonSp() {
  if (bottomBar_) bottomBar_->removeFromParent();
  bottomBar_ = world_->addChild(make<Sprite>("image/Six/long.png"));
  bottomBar_->setPosition({windowWidth() / 2, modules_.back()->y() - bottomBar_->height()});
  attachBody(*bottomBar_, Shape::box({Box25::kSide, bottomBar_->height()}, kBallMaterial))->dynamic = false;
}

void SixGame::addBall(Node& parent, Vec2 centre) {
  ball_ = parent.addChildAt(make<Sprite>("image/Six/six_player.png"), centre);
  ball_->setTag(kBallTag);
  ballFace_ = ball_->addChildAt(make<Sprite>("image/Six/six_player_1.png"), ball_->size().centre());
}

// It stands where the bottom of a square at that point would be.
void SixGame::createMallBall(Vec2 point) {
  addBall(*world_, point);
  ball_->shift({0, (ball_->height() - SixBox::kSide) / 2});
  giveHexagonBody(*ball_);
  ballHome_ = ball_->worldPosition();
}

void SixGame::tapAt(Vec2 point) {
  const Body* group = groupAt(point);
  if (!group) return;
  if (startPlay()) worldOf(*this).setGravity(kGravity);
  for (const Node* piece : group->node()->children()) {
    if (piece->tag() == Box25::kMelonTag) {
      collectWatermelon(piece->worldPosition());
    } else {
      explode(*piece);
      addScore(1);
    }
  }
  group->node()->removeFromParent();
}

Body* SixGame::groupAt(Vec2 point) {
  Body* last = nullptr;
  for (Body* body : worldOf(*this).bodiesAt(point)) {
    if (body->tag == kBallTag) return nullptr;
    if (body->tag & kPreferredBit) return body;
    last = body;
  }
  return last;
}

void SixGame::explode(const Node& square) {
  addParticles(*this, "image/Six/six_zhakai.plist", square.worldPosition(), square.parent()->z());
}

void SixGame::update(float /*dt*/) {
  worldOf(*this).step(kSubStepSeconds, kSubSteps);
  if (over_) return;
  if (modules_.back()->worldPosition().y + Box25::kSide / 2 > 0) addNewModule(*modules_.back());

  const float ballY = ball_->worldPosition().y;
  if (rising_) {
    if (modules_.front()->worldPosition().y > ballY - kRiseClearance) autoBomb(*modules_.front());
  } else if (ballIsOverTower()) {
    world_->shift({0, std::max(windowHeight() / 2 - ballY, 0.f)});
  } else if (ballY < 0) {
    return gameOver();
  }
  ballFace_->setRotation(-ball_->rotation());
  deleteOutBox();
}

bool SixGame::ballIsOverTower() const {
  return std::abs(ball_->x() - windowWidth() / 2) < (Box25::kSide + ball_->width()) / 2;
}

void SixGame::deleteOutBox() {
  const auto isLost = [](const Node* group) {
    return group->worldPosition().y < -2 * windowHeight() && bodyOf(*group)->velocity.y < -kLostSpeed;
  };
  for (const Box25* module : modules_) {
    const std::vector<Node*> groups = module->children();
    if (const auto lost = std::ranges::find_if(groups, isLost); lost != groups.end())
      (*lost)->removeFromParent();
  }
}

void SixGame::gameOver() {
  over_ = true;
  ballFace_ = nullptr;
  std::exchange(ball_, nullptr)->removeFromParent();
  continueOrFinish([this] { revive(); });
}

void SixGame::revive() {
  worldOf(*this).setGravity({});
  over_ = false;
  rising_ = true;
  reviveMallBall(ballHome_);
  world_->run(
      sequence(easeSineIn(moveBy(kRiseSeconds, {0, kRiseDistance})), call([this] { dropRevivedBall(); })));
}

void SixGame::reviveMallBall(Vec2 centre) {
  addBall(*this, centre);
  ball_->setVisible(false);
  ball_->run(sequence(delay(0.5f), show()));
}

void SixGame::autoBomb(Box25& module) {
  for (const Node* group : module.children()) {
    for (const Node* piece : group->children()) {
      if (piece->tag() != Box25::kMelonTag) explode(*piece);
    }
  }
  std::erase(modules_, &module);
  module.removeFromParent();
}

void SixGame::dropRevivedBall() {
  const Vec2 centre = world_->worldToLocal(ball_->worldPosition());
  ball_->detach();
  giveHexagonBody(*world_->addChildAt(ball_, centre));
  rising_ = false;
  worldOf(*this).setGravity(kGravity);
}

}  // namespace mv::six_box

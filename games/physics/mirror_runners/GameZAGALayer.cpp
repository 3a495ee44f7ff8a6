/*
 * Runs an upward course in which one runner is steered and the other is placed as its reflection
 * about the centre line. Each step moves the runners, tests the sides, lays obstacle sets ahead
 * when needed and drops those far below, while physics contacts end the run or collect pick-ups.
 * `state_` ties these together: Waiting turns the runners on a timer and lays no sets, the tap
 * that starts play makes it Running, and a crash makes it Dead, which shuts out taps and contacts.
 * A revival puts both runners on the centre line and goes on with the same course.
 */
#include "games/physics/mirror_runners/GameZAGALayer.h"

#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/text/Label.h"
#include "shell/backdrop/LayeredClouds.h"
#include "shell/play/Kit.h"

namespace mv::mirror_runners {
namespace {

constexpr Ending kEnding{.continueFrom = 10, .state = RunState::Fail};

constexpr char kRunnerPicture[] = "image/ZAGA/player.png";
constexpr Color kBlue{0, 121, 255};
constexpr Color kOrange{255, 168, 0};

constexpr float kSpeed = 5;            // px a step, both sideways and up
constexpr float kStartOffset = 60;     // px from the centre line
constexpr float kRunnersHeight = 300;  // px above the bottom of the window
constexpr float kIdleTurn = 0.6f;      // s
constexpr float kRunUp = 1000;         // px
constexpr float kLookAhead = 2000;     // px
constexpr float kSetGoneBelow = -500;  // px
constexpr float kStarSlack = 10;       // px
constexpr int kWatermelonPoints = 2;

enum Depth { kBackZ = 9, kFrontZ };

}  // namespace

Scene* GameZAGALayer::createScene() { return PhysicsScene::holding(make<GameZAGALayer>()); }

GameZAGALayer::GameZAGALayer() : GameLayer(kEnding) {
  useSkeleton("image/ZAGA/runner_face.ExportJson");
  clouds_ = LayeredClouds::addWithSky(*this, {.keepSun = true, .vista = true});
  addScoreBar();
  world_ = addChild(make<Node>());
  addRunners();
  addChildAt(make<Label>("0", 35), {windowWidth() / 2, windowHeight() - 50});  // behind the score board
  startUpdates();
  listen({.began = [this](const Touch&) { return touchBegan(); }});
  listenToContacts(*this, {.began = [this](const Contact& contact) { return contactBegan(contact); }});
}

void GameZAGALayer::addRunners() {
  const float middle = windowWidth() / 2;
  player_ =
      world_->addChildAt(Player::createPlayer(kRunnerPicture, kBlue), {middle - kStartOffset, 0}, kFrontZ);
  // Sends this runner right, as `movingRight_` starts out false; the mirror runner keeps false and
  // only has to face left. It must follow addChildAt(), since a turn leaves a light mark in the
  // runner's parent.
  player_->changeDirection();
  mirrorPlayer_ =
      world_->addChildAt(Player::createPlayer(kRunnerPicture, kOrange), {middle + kStartOffset, 0}, kBackZ);
  mirrorPlayer_->faceLeft(true);
}

bool GameZAGALayer::touchBegan() {
  if (state_ == State::Dead) return false;
  turnRunners();
  sounds().ZAGAChangeDirection();
  if (startPlay()) {
    state_ = State::Running;
    // The first sets go in at once: with the runner at y 200 this is 1200, only 1000 ahead, so a
    // pair is placed at 2000 and 2800.
    nextSetY_ = player_->y() + kRunUp;
    checkAddFoodAndCollision();
  }
  return true;
}

// They take turns in front, so that their tails plait.
void GameZAGALayer::turnRunners() {
  player_->changeDirection();
  mirrorPlayer_->changeDirection();
  const bool wasBehind = player_->z() == kBackZ;
  player_->setZ(wasBehind ? kFrontZ : kBackZ);
  mirrorPlayer_->setZ(wasBehind ? kBackZ : kFrontZ);
}

void GameZAGALayer::update(float dt) {
  checkMove(dt);
  checkCollision();
  checkAddFoodAndCollision();
  removeOldSets();
  clouds_->scroll(dt);
}

void GameZAGALayer::checkMove(float dt) {
  // Movement goes by steps and not by `dt`: 5 px sideways and 5 px up make a 45 degree path. The
  // mirror runner is placed rather than moved, so the two can't drift apart: in a window 640 wide,
  // x 260 puts it at 380.
  player_->shift({player_->movingRight() ? kSpeed : -kSpeed, kSpeed});
  mirrorPlayer_->setPosition({windowWidth() - player_->x(), player_->y()});
  // From 300 px up, the world sinks by as much as the runner climbs, which holds the runner at one
  // height in the window: at y 800 the world stands at -500.
  if (player_->y() >= kRunnersHeight) world_->setY(kRunnersHeight - player_->y());

  if (state_ != State::Waiting) return;
  if (turnTimer_ > kIdleTurn) {
    turnRunners();
    turnTimer_ = 0;
  }
  turnTimer_ += dt;
}

// Testing one runner is enough, because its reflection reaches the opposite side at the same
// moment.
void GameZAGALayer::checkCollision() {
  const float radius = player_->width() / 2;
  if (player_->x() <= radius || player_->x() >= windowWidth() - radius) gameOver();
}

void GameZAGALayer::checkAddFoodAndCollision() {
  // Sets come in pairs, once the last one is within 2000 px: with that one at 2800, the next pair
  // goes in when the runner reaches 800, at 3600 and 4400.
  if (state_ != State::Running || nextSetY_ - player_->y() > kLookAhead) return;
  for (int i = 0; i < 2; ++i) {
    nextSetY_ += ObstacleSet::kSpacing;
    addCsbFile({windowWidth() / 2, nextSetY_});
  }
}

void GameZAGALayer::addCsbFile(Vec2 position) {
  sets_.add(world_->addChildAt(make<ObstacleSet>(randomInt(1, ObstacleSet::kCount)), position));
}

void GameZAGALayer::removeOldSets() {
  for (ObstacleSet* set : sets_.all()) {
    if (set->worldPosition().y <= kSetGoneBelow) set->removeFromParent();
  }
}

bool GameZAGALayer::contactBegan(const Contact& contact) {
  // Both runners may touch something in the same step; once the first crash has made the state
  // Dead, a later contact can't end the run a second time.
  if (state_ == State::Dead) return false;
  if (!contact.withCategory(Player::kCategory)) return true;
  if (const Body* obstacle = contact.withCategory(ObstacleSet::kObstacleCategory)) {
    // The body belongs to one item of the layout, so the parent is the whole set, which
    // Resurrect() takes away.
    killerSet_ = obstacle->node()->parent();
    gameOver();
  } else if (const Body* pickup = contact.withCategory(ObstacleSet::kPickupCategory)) {
    onContactPlayerAndFood(*pickup->node());
  }
  return true;
}

// A watermelon is taken at the first contact. A star also needs a runner's centre within both half
// widths plus 10 px, so 45 px for a runner 40 wide and a star 30 wide; otherwise it stays in the
// course.
void GameZAGALayer::onContactPlayerAndFood(Node& pickup) {
  const Vec2 place = pickup.worldPosition();
  const auto reaches = [&](const Player* runner) {
    return runner->worldPosition().distanceTo(place) <= (runner->width() + pickup.width()) / 2 + kStarSlack;
  };
  if (pickup.tag() == ObstacleSet::kWatermelon) {
    collectWatermelon(place);
    addScore(kWatermelonPoints);
  } else if (reaches(player_) || reaches(mirrorPlayer_)) {
    collectStar(place);
  } else {
    return;
  }
  pickup.removeFromParent();
}

void GameZAGALayer::gameOver() {
  state_ = State::Dead;
  stopUpdates();
  sounds().playOneOf("music/zaga/Zaga_die_0%d.mp3", 4);
  for (Player* runner : {player_, mirrorPlayer_}) {
    runner->stop();
    world_->addChildAt(effects().npcHeadDeath(runner->color()), runner->position());
  }
  shakeLayer(*this, 0.2f, {0, 40});
  coinLayer().shakeDirector();
  after(1.5f, "offer", [this] { continueOrFinish([this] { Resurrect(); }, [this] { addGameOverLayer(); }); });
}

void GameZAGALayer::addGameOverLayer() {
  after(0.5f, "result", [this] { showResult(); });
}

// After a crash into the sides no set is to blame, yet the centre line may be taken: that set goes instead.
void GameZAGALayer::Resurrect() {
  after(1, "revive", [this] {
    state_ = State::Running;
    for (Player* runner : {player_, mirrorPlayer_}) {
      runner->resumeRun();
      // Both must be on the centre line before the search below, since crowds() measures from
      // where the runner stands. Their height and directions stay as they were.
      runner->setX(windowWidth() / 2);
    }
    startUpdates();
    if (!killerSet_)
      killerSet_ = sets_.first([this](const ObstacleSet& set) { return set.crowds(*player_); });
    if (killerSet_) killerSet_->removeFromParent();
    // Cleared so that a later crash into the sides isn't blamed on this set.
    killerSet_ = nullptr;
  });
}

// A food that isn't in the list is left alone. The node leaves its parent first, while the list's
// Ref still keeps it alive.
void GameZAGALayer::deleteFood(Food* food) {
  const auto listed = std::ranges::find_if(foods_, [food](const Food* other) { return other == food; });
  if (listed == foods_.end()) return;
  food->removeFromParent();
  foods_.erase(listed);
}

void GameZAGALayer::doShakeAction(float strength) { run(Shake::rattle({strength, 0})); }

}  // namespace mv::mirror_runners

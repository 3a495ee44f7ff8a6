/*
 * Scrolls an endless stack of floor rows down past a bar that the player's taps walk upwards. Each
 * frame update() moves the world, adds and drops rows and keeps the score, while a contact of the
 * bar either ends the run or collects a pick-up. over_ gates taps, contacts and frames alike, and
 * it has to be set whenever climber_ is null, because update() and onTap() use that pointer
 * unchecked. A crash leads from gameOver() through the removal of the bar to revive(), which
 * lowers the flag last.
 */
#include "games/physics/pivot_climber/ClimberGame.h"

#include "engine/physics/PhysicsScene.h"
#include "games/physics/pivot_climber/Bodies.h"
#include "shell/backdrop/Vista.h"
#include "shell/play/Kit.h"

namespace mv::pivot_climber {
namespace {

// Shares of the window's height.
constexpr float kStartHeight = 1.f / 3;
constexpr float kFirstRowHeight = 3.f / 4;
constexpr float kRowSpacing = 2.f / 3;

constexpr float kEdgeMargin = 10;
constexpr Material kEdgeMaterial{.density = 0, .restitution = 1, .friction = 0.1f};
constexpr int kRowZ = 600;
constexpr float kWreckSeconds = 0.5f;
constexpr float kReviveSeconds = 1.2f;
constexpr float kClearedAboveMiddle = 100;  // px, at a revive

constexpr Ending kEnding{.continueFrom = 5, .offerZ = 101, .state = RunState::Fail};

float windowY(const Node* node) { return node->worldPosition().y; }

}  // namespace

Scene* ClimberGame::createScene() { return PhysicsScene::holding(make<ClimberGame>()); }

ClimberGame::ClimberGame() : GameLayer(kEnding) {
  loadEffect();
  Vista* vista = Vista::addWithSky(*this);
  addScoreBar();
  addScreenEdge();
  worldNode_ = addChild(make<Node>());
  vista->follow(*worldNode_);
  createClimber();
  addObs();
  listen({.began = [this](const Touch&) { return onTap(); }});
  listenToContacts(*this, {.began = [this](const Contact& contact) {
    // Without this check a bar that hits two things at once would run gameOver() twice.
    if (!over_) onContact(contact);
    return true;
  }});
  startUpdates();
}

void ClimberGame::loadEffect() {
  useSkeleton("image/Climber/climber_huoyan/climber_huoyan.ExportJson");
  useSkeleton("image/DuckShakeOff/DuckOff_xigua/DuckOff_xigua.ExportJson");
}

void ClimberGame::addScreenEdge() {
  const Size size{windowWidth() + kEdgeMargin, windowHeight() + kEdgeMargin};
  attachBody(*addChildAt(make<Node>(), windowCentre()), Shape::edgeBox(size, kEdgeMaterial, kEdgeMargin),
             kMasks);
}

void ClimberGame::createClimber() {
  // The start is a point in the window. A revive finds the world already scrolled, so the point
  // has to be converted.
  const Vec2 start{windowWidth() / 2, windowHeight() * kStartHeight};
  climber_ = worldNode_->addChildAt(make<Climber>(), worldNode_->worldToLocal(start));
}

void ClimberGame::addObs() {
  // In a window 1200 high the first row stands at 900 and the next at 1700 and 2500. Later rows go
  // by the last one's place in the world, so scrolling does not change the spacing.
  const Vec2 place = rows_.empty() ? worldNode_->worldToLocal({0, windowHeight() * kFirstRowHeight})
                                   : rows_.back()->position() + Vec2(0, windowHeight() * kRowSpacing);
  rows_.push_back(worldNode_->addChildAt(make<FloorRow>(), place, kRowZ));
  unscoredRows_.push_back(rows_.back());
}

void ClimberGame::update(float) {
  if (over_) return;
  // The world only moves down. In a window 1200 high, a bar at 700 shifts it by -100, while a bar
  // at 500 gives 0 and is left to hang below the middle.
  worldNode_->shift({0, std::min(windowHeight() / 2 - windowY(climber_), 0.f)});
  if (windowY(rows_.back()) < windowHeight()) addObs();
  if (windowY(rows_.front()) < -windowHeight()) {
    rows_.front()->removeFromParent();
    rows_.pop_front();
  }
  if (windowY(unscoredRows_.front()) < windowY(climber_)) {
    unscoredRows_.pop_front();
    addScore(1);
    sounds().playEffect("music/Cactus_score.mp3");
  }
}

bool ClimberGame::onTap() {
  if (over_) return false;
  startPlay();
  climber_->swapPivot(*worldNode_);
  sounds().playEffect("music/Dual/Dual_defense.mp3");
  return true;
}

void ClimberGame::onContact(const Contact& contact) {
  const Body* bar = contact.withTag(kBarTag);
  if (!bar) return;
  const Body& other = contact.other(*bar);
  if (other.tag != kStarTag && other.tag != kWatermelonTag) return gameOver();
  const Vec2 place = other.node()->worldPosition();
  other.tag == kStarTag ? collectStar(place) : collectWatermelon(place);
  other.node()->removeFromParent();
}

void ClimberGame::gameOver() {
  over_ = true;
  sounds().AircraftCollisionBomb();
  sounds().playEffect("music/Dual/Dual_die.mp3");
  for (const char* file : {"image/Climber/siwang.plist", "image/Climber/siwang2.plist"}) {
    addParticles(*this, file, climber_->worldPosition(), 9)->setScale(2);
  }
  shakeLayer(*this, 0.2f, {0, 40});
  coinLayer().shakeDirector();
  climber_->wreck();
  after(kWreckSeconds, "wreck", [this] {
    std::exchange(climber_, nullptr)->remove();
    continueOrFinish([this] { revive(); });
  });
}

void ClimberGame::revive() {
  // Only the contents of the rows go; the rows stay in both lists, so the stored pointers hold. In
  // a window 1200 high everything under 700 is cleared and the new bar starts at 400.
  for (FloorRow* row : rows_) row->clearBelow(windowHeight() / 2 + kClearedAboveMiddle);
  createClimber();
  showRevival(*climber_);
  // Taps and contacts count again only after this pause, which outlasts the 0.3 s that cleared
  // things take to shrink away.
  after(kReviveSeconds, "revive", [this] { over_ = false; });
}

}  // namespace mv::pivot_climber
